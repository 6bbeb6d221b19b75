#pragma once
// What the segments in front of a JPEG file's image data say about it, read from the
// bytes alone: how the image is coded and whether a camera asked for it to be turned.
// Decoding is left to the decoder; this never rejects a file, it only finds less.

#include <cstdint>
#include <optional>
#include <span>

struct TJpegHeaderFacts {
  // The start-of-frame marker (0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...).
  std::optional<std::uint8_t> FrameMarker;
  std::optional<int> ExifOrientation; // 1-8, from an "Exif" APP1 segment
};

TJpegHeaderFacts ScanJpegHeader(std::span<const std::uint8_t> jpeg);

constexpr std::uint8_t BaselineFrameMarker = 0xC0;
