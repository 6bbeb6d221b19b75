#pragma once
// Whether a JPEG file's image data runs to its end. The programs show a file whose data
// breaks off without any error (the missing part comes out grey), so only a decoder that
// listens to libjpeg's warnings can tell a teacher about it.

#include <cstdint>
#include <span>

enum class TImageData {
  Complete,
  BreaksOff,  // the data ends before the image does
  Damaged,    // other corrupt data that libjpeg skipped over
  Undecodable // libjpeg refused the file outright; the loader's verdict says why
};

TImageData CheckImageData(std::span<const std::uint8_t> jpeg);
