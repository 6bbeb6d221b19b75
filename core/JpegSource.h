#pragma once
// Where libjpeg reads a picture from: bytes in memory, or an open file read as a stream
// in large pieces. Both end the same way: no data at all is libjpeg's "empty input"
// error, data that breaks off is a warning and an end-of-image marker.

#include "core/JpegErrorManager.h"
#include "core/ReadOnlyFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct TJpegSource {
  jpeg_source_mgr Manager{}; // first member: libjpeg hands back a pointer to it
  TReadOnlyFile* File = nullptr; // none: the bytes are all in memory already
  std::vector<JOCTET> Buffer;
  bool AnyData = false;
};

void UseMemorySource(TJpegSource& source, const std::uint8_t* data, std::size_t size);
// The file stays open and owned by the caller.
void UseFileSource(TJpegSource& source, TReadOnlyFile& file);
