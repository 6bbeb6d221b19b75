#include "PictureSetFixture.h"

#include "JpegMarkers.h"
#include "JpegWriter.h"
#include "NeededPictures.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void Put16(std::vector<std::uint8_t>& out, int value, bool bigEndian) {
  const auto high = static_cast<std::uint8_t>(value >> 8);
  const auto low = static_cast<std::uint8_t>(value);
  out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{high, low} : std::initializer_list<std::uint8_t>{low, high});
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value, bool bigEndian) {
  Put16(out, static_cast<int>(bigEndian ? value >> 16 : value & 0xFFFF), bigEndian);
  Put16(out, static_cast<int>(bigEndian ? value & 0xFFFF : value >> 16), bigEndian);
}

} // namespace

std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian) {
  std::vector<std::uint8_t> tiff = {bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'},
                                    bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'}};
  Put16(tiff, 42, bigEndian);
  Put32(tiff, 8, bigEndian); // first directory right after the header
  // Two entries: an image description offset (a tag that is not orientation) first, so the
  // reader must walk the directory; then orientation, or a second unrelated tag.
  Put16(tiff, 2, bigEndian);
  const auto entry = [&](int tag, int type, int value) {
    Put16(tiff, tag, bigEndian);
    Put16(tiff, type, bigEndian);
    Put32(tiff, 1, bigEndian);  // one value
    Put16(tiff, value, bigEndian); // a short sits left-aligned in the four value bytes
    Put16(tiff, 0, bigEndian);
  };
  entry(0x010E, 2, 0);
  entry(orientation > 0 ? 0x0112 : 0x0131, 3, orientation);
  Put32(tiff, 0, bigEndian); // no next directory

  std::vector<std::uint8_t> segment = {0xFF, 0xE1};
  Put16(segment, static_cast<int>(2 + 6 + tiff.size()), true); // JPEG lengths are big-endian
  segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
  segment.insert(segment.end(), tiff.begin(), tiff.end());
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg) {
  const std::optional<std::size_t> start = ReadJpegHeader(jpeg).ImageDataOffset;
  if (!start)
    throw std::invalid_argument("no scan");
  return *start;
}

void WriteCompleteSet(const TScratchFolder& folder) {
  const std::vector<std::uint8_t> small = GradientJpeg(48, 36);
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    folder.Write(picture.Path, small);
}
