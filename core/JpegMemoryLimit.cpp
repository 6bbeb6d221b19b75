/*
 * Puts counting wrappers in front of four of libjpeg's allocators. LimitJpegMemory saves the
 * original functions, and each wrapper finds them through client_data, charges the request with
 * Reserve and then forwards it. Whole-image coefficient buffers have a larger bound of their own,
 * checked from the image's dimensions before decoding starts. The limit object must outlive
 * libjpeg's use of the wrappers.
 */
#include "core/JpegMemoryLimit.h"

#include "core/CeilDiv.h"

#include <jerror.h>

#include <cstdint>

namespace {

TJpegMemoryLimit& LimitOf(j_common_ptr info) { return *static_cast<TJpegMemoryLimit*>(info->client_data); }

// Refuses a request that would take libjpeg's total past the bound.
void Reserve(j_common_ptr info, std::size_t bytes) {
  TJpegMemoryLimit& limit = LimitOf(info);
  // Requested never passes the bound, so the subtraction cannot wrap. ERREXIT1 does not return, so
  // a refused request is neither counted nor allocated. Nothing is subtracted on release: this is
  // a running total, not current use.
  if (bytes > MaxJpegWorkingBytes - limit.Requested)
    ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  limit.Requested += bytes;
}

void* AllocSmall(j_common_ptr info, int pool, std::size_t bytes) {
  Reserve(info, bytes);
  return LimitOf(info).AllocSmall(info, pool, bytes);
}

void* AllocLarge(j_common_ptr info, int pool, std::size_t bytes) {
  Reserve(info, bytes);
  return LimitOf(info).AllocLarge(info, pool, bytes);
}

JSAMPARRAY AllocSampleRows(j_common_ptr info, int pool, JDIMENSION samplesPerRow, JDIMENSION rows) {
  // Widened first so that the product is computed in std::size_t, not in JDIMENSION.
  Reserve(info, std::size_t{samplesPerRow} * rows * sizeof(JSAMPLE));
  return LimitOf(info).AllocSampleRows(info, pool, samplesPerRow, rows);
}

JBLOCKARRAY AllocBlockRows(j_common_ptr info, int pool, JDIMENSION blocksPerRow, JDIMENSION rows) {
  Reserve(info, std::size_t{blocksPerRow} * rows * sizeof(JBLOCK));
  return LimitOf(info).AllocBlockRows(info, pool, blocksPerRow, rows);
}

// Bytes of libjpeg's whole-image coefficient buffers, which a multi-scan file needs.
std::uint64_t CoefficientBytes(const jpeg_decompress_struct& info) {
  std::uint64_t bytes = 0;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& component = info.comp_info[i];
    // Buffers hold whole MCUs, so each dimension is rounded up to its sampling factor: 125 blocks
    // at factor 2 take 126.
    const auto roundUp = [](std::uint64_t value, std::uint64_t multiple) {
      return CeilDiv(value, multiple) * multiple;
    };
    bytes += roundUp(component.width_in_blocks, component.h_samp_factor) *
             roundUp(component.height_in_blocks, component.v_samp_factor) * sizeof(JBLOCK);
  }
  return bytes;
}

} // namespace

void LimitJpegMemory(jpeg_decompress_struct& info, TJpegMemoryLimit& limit) {
  jpeg_memory_mgr& memory = *info.mem;
  // Beyond this libjpeg would need a backing store for its buffers, which it does not
  // have here, and stops with an error.
  memory.max_memory_to_use = MaxJpegCoefficientBytes;
  // Saved before being replaced. A second call on the same object would save the wrappers
  // themselves, which would then call each other without end.
  limit.AllocSmall = memory.alloc_small;
  limit.AllocLarge = memory.alloc_large;
  limit.AllocSampleRows = memory.alloc_sarray;
  limit.AllocBlockRows = memory.alloc_barray;
  memory.alloc_small = AllocSmall;
  memory.alloc_large = AllocLarge;
  memory.alloc_sarray = AllocSampleRows;
  memory.alloc_barray = AllocBlockRows;
  info.client_data = &limit;
}

void RefuseOversizedCoefficients(jpeg_decompress_struct& info) {
  // Needs the header to have been read, since the component sizes come from it. A single-scan file
  // passes without the sum.
  if (jpeg_has_multiple_scans(&info) && CoefficientBytes(info) > static_cast<std::uint64_t>(MaxJpegCoefficientBytes))
    ERREXIT1(&info, JERR_OUT_OF_MEMORY, 0);
}
