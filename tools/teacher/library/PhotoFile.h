#pragma once
// Reading a teacher's photo in any format Qt's image readers know, upright by its camera's
// orientation tag, and making it the baseline JPEG of its slot. Only a regular file is read:
// a pipe or a device at the path is refused before it is opened, so nothing waits on one.

#include "core/DisplayGeometry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TPhotoHeader {
  bool Readable = false;
  std::string Error; // the reader's message when not readable
  TSize Upright;     // stored size, turned a quarter when the orientation tag says so
  bool Turned = false;
};

// Reads only as far as the size and orientation.
TPhotoHeader ReadPhotoHeader(const std::filesystem::path& path);

constexpr int OutputQuality = 90;

struct TPreparedPhoto {
  std::vector<std::uint8_t> Jpeg; // the picture's file, to be written atomically
  std::string Error;              // what went wrong reading the photo; Jpeg is empty then
};

// The photo as the picture of slot (see OutputSize.h): RGB, sRGB, transparency on white.
TPreparedPhoto PreparePhoto(const std::filesystem::path& source, int slot);
