#include "JpegHeaderScan.h"

#include "ExifOrientation.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::uint8_t StartOfImage = 0xD8;
constexpr std::uint8_t StartOfScan = 0xDA;
constexpr std::uint8_t EndOfImage = 0xD9;
constexpr std::uint8_t App1 = 0xE1;
constexpr std::array<std::uint8_t, 6> ExifSignature = {'E', 'x', 'i', 'f', 0, 0};

// C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the
// start-of-frame range without being frames.
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length: TEM and the restart markers.
bool HasNoLength(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

} // namespace

TJpegHeaderFacts ScanJpegHeader(std::span<const std::uint8_t> jpeg) {
  TJpegHeaderFacts facts;
  if (jpeg.size() < 2 || jpeg[0] != 0xFF || jpeg[1] != StartOfImage)
    return facts;

  std::size_t at = 2;
  while (at + 1 < jpeg.size()) {
    if (jpeg[at] != 0xFF)
      break; // not a marker where one must be: the header is damaged, stop reading it
    const std::uint8_t marker = jpeg[at + 1];
    if (marker == 0xFF) {
      ++at; // fill byte before a marker
      continue;
    }
    if (marker == StartOfScan || marker == EndOfImage)
      break; // everything that describes the image comes before its first scan
    if (HasNoLength(marker)) {
      at += 2;
      continue;
    }
    if (at + 4 > jpeg.size())
      break;
    const std::size_t length = static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
    if (length < 2 || at + 2 + length > jpeg.size())
      break;
    const std::span<const std::uint8_t> payload = jpeg.subspan(at + 4, length - 2);

    if (IsStartOfFrame(marker) && !facts.FrameMarker)
      facts.FrameMarker = marker;
    const bool isExif = marker == App1 && payload.size() >= ExifSignature.size() &&
                        std::equal(ExifSignature.begin(), ExifSignature.end(), payload.begin());
    if (isExif && !facts.ExifOrientation)
      facts.ExifOrientation = ExifOrientationTag(payload.subspan(ExifSignature.size()));
    at += 2 + length;
  }
  return facts;
}
