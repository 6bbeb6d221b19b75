#pragma once
// A bound on libjpeg's own memory for one picture. A progressive file keeps every
// coefficient of the image until its last scan: a 100-megapixel 4:2:0 photograph needs
// about 300 MB of them, so that is what the bound admits; anything beyond it is
// refused with libjpeg's "out of memory" error instead of being allocated.

#include "core/JpegErrorManager.h"

#include <cstddef>

// The whole-image coefficient buffers of a multi-scan file.
constexpr long MaxJpegCoefficientBytes = 320L << 20;
// Everything else libjpeg asks for (row buffers, tables): a few MB at the widest.
constexpr std::size_t MaxJpegWorkingBytes = std::size_t{64} << 20;

struct TJpegMemoryLimit {
  void* (*AllocSmall)(j_common_ptr, int, std::size_t) = nullptr;
  void* (*AllocLarge)(j_common_ptr, int, std::size_t) = nullptr;
  JSAMPARRAY (*AllocSampleRows)(j_common_ptr, int, JDIMENSION, JDIMENSION) = nullptr;
  JBLOCKARRAY (*AllocBlockRows)(j_common_ptr, int, JDIMENSION, JDIMENSION) = nullptr;
  std::size_t Requested = 0;
};

// Right after jpeg_create_decompress. Uses the object's client_data.
void LimitJpegMemory(jpeg_decompress_struct& info, TJpegMemoryLimit& limit);

// Before jpeg_start_decompress, which allocates them: a multi-scan file whose whole-image
// coefficient buffers would pass MaxJpegCoefficientBytes stops with libjpeg's "out of
// memory" error, before anything is allocated.
void RefuseOversizedCoefficients(jpeg_decompress_struct& info);
