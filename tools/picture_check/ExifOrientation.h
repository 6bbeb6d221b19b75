#pragma once
// The orientation a camera records in a picture's EXIF block: how the stored pixels must
// be turned to stand upright. The quiz programs draw the pixels as stored, so a picture
// that only looks right in a photo viewer shows on its side or upside down in a game.

#include <cstdint>
#include <optional>
#include <span>

// tiff: the APP1 payload after its "Exif\0\0" signature (a TIFF header and its first
// directory). The Orientation tag's value (1-8), or nothing when the block has none or
// is too damaged to say.
std::optional<int> ExifOrientationTag(std::span<const std::uint8_t> tiff);
