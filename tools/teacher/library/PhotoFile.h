#pragma once
// Reading a teacher's photo in any format Qt's image readers know, upright by its camera's
// orientation tag, and writing it as the baseline JPEG of its slot.

#include "core/DisplayGeometry.h"

#include <filesystem>
#include <string>

struct TPhotoHeader {
  bool Readable = false;
  std::string Error; // the reader's message when not readable
  TSize Upright;     // stored size, turned a quarter when the orientation tag says so
  bool Turned = false;
};

// Reads only as far as the size and orientation.
TPhotoHeader ReadPhotoHeader(const std::filesystem::path& path);

constexpr int OutputQuality = 90;

// Writes the photo at target for slot (see OutputSize.h), RGB, sRGB, transparency on white.
// Returns an empty text, or what went wrong; target is not touched then.
std::string ConvertPhoto(const std::filesystem::path& source, int slot, const std::filesystem::path& target);
