#pragma once
// The marker segments in front of a JPEG file's image data, read from the bytes alone:
// how the image is coded, its size, whether a camera asked for it to be turned, and where
// its first scan's data begins. Decoding is left to the decoder; this never rejects a
// file, it only finds less, and never reads past the bytes it is given.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

constexpr std::uint8_t BaselineFrameMarker = 0xC0;

// Why the walk stopped.
enum class TJpegWalkEnd {
  NotJpeg,     // the bytes do not start with FF D8
  ImageData,   // reached the first scan's data: everything that describes the image was seen
  EndOfImage,  // an end marker came before any scan
  BytesRanOut, // the bytes end inside the header (a cut file, or too few bytes read yet)
  Damaged,     // something other than a marker where a marker must be
};

struct TJpegFrameHeader {
  std::uint8_t Marker = 0; // 0xC0 baseline, 0xC1 extended, 0xC2 progressive, 0xC3 lossless...
  std::size_t Offset = 0;  // of the marker's FF byte
  int Precision = 0;       // bits a sample
  int Width = 0;
  int Height = 0;
  int Components = 0; // 1 grey, 3 colour, 4 printing colours (CMYK or YCCK)
};

struct TJpegHeader {
  TJpegWalkEnd End = TJpegWalkEnd::NotJpeg;
  std::optional<TJpegFrameHeader> Frame;       // the first one
  std::optional<int> ExifOrientation;          // 1-8, from an "Exif" APP1 segment
  std::optional<std::size_t> ScanHeaderOffset; // of the first scan header's FF byte
  std::optional<std::size_t> ImageDataOffset;  // first byte after the first scan's header
};

TJpegHeader ReadJpegHeader(std::span<const std::uint8_t> jpeg);

// The Orientation tag (1-8) of an EXIF block (the APP1 payload after "Exif\0\0": a TIFF
// header and its first directory), or nothing when it has none or is too damaged to say.
std::optional<int> ExifOrientationTag(std::span<const std::uint8_t> tiff);
