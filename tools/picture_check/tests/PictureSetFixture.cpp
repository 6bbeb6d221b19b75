/*
 * Supplies the tests with JPEG bytes and with a folder to put them in. GradientJpeg encodes a
 * computed picture, and WithExifOrientation, FirstBytes and ScanDataStart help to alter or cut the
 * result. TScratchFolder owns a temporary folder from construction to destruction, and
 * WriteCompleteSet fills one with the same small picture at each path from PicturesAGameNeeds.
 */
#include "PictureSetFixture.h"

#include "JpegWriter.h"
#include "NeededPictures.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> GradientPixels(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // Runs from 0 at the left to 255 at the right edge: at width 96, x = 47 gives 126 and x = 95
      // gives 255. The max keeps a picture one pixel wide from dividing by zero.
      pixel[0] = static_cast<std::uint8_t>(255 * x / std::max(1, width - 1));
      pixel[1] = static_cast<std::uint8_t>(255 * y / std::max(1, height - 1));
      pixel[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256); // texture: real scan data
    }
  }
  return rgb;
}

// The casts keep the low eight bits: 0x0112 becomes 01 12 in big-endian order and 12 01 in
// little-endian.
void Put16(std::vector<std::uint8_t>& out, int value, bool bigEndian) {
  const auto high = static_cast<std::uint8_t>(value >> 8);
  const auto low = static_cast<std::uint8_t>(value);
  out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{high, low} : std::initializer_list<std::uint8_t>{low, high});
}

// Orders the two halves here and leaves the bytes within each half to Put16: 8 becomes 00 00 00 08
// or 08 00 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value, bool bigEndian) {
  Put16(out, static_cast<int>(bigEndian ? value >> 16 : value & 0xFFFF), bigEndian);
  Put16(out, static_cast<int>(bigEndian ? value & 0xFFFF : value >> 16), bigEndian);
}

} // namespace

std::vector<std::uint8_t> GradientJpeg(int width, int height, bool progressive) {
  const std::vector<std::uint8_t> rgb = GradientPixels(width, height);
  TJpegEncoding encoding{.Quality = 90};
  // The simple progression script splits the image into several scans, and libjpeg then writes the
  // frame marker C2.
  if (progressive)
    encoding.Tune = [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); };
  return EncodeJpeg(rgb.data(), width, height, encoding);
}

// The input must start with the two-byte start marker. An orientation of 0 or less writes an Exif
// segment without an orientation tag.
std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian) {
  std::vector<std::uint8_t> tiff = {bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'},
                                    bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'}};
  Put16(tiff, 42, bigEndian);
  Put32(tiff, 8, bigEndian); // first directory right after the header
  // Two entries: an image description offset (a tag that is not orientation) first, so the
  // reader must walk the directory; then orientation, or a second unrelated tag.
  Put16(tiff, 2, bigEndian);
  // A directory entry takes 12 bytes: tag 2, type 2, count 4, value 4. The reader steps by that
  // size, so the fields must keep these widths.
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
  // The length counts itself and the signature but not the marker: with 38 bytes of directory data
  // it is 2 + 6 + 38 = 46, written 00 2E.
  Put16(segment, static_cast<int>(2 + 6 + tiff.size()), true); // JPEG lengths are big-endian
  segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
  segment.insert(segment.end(), tiff.begin(), tiff.end());
  // Right behind FF D8, ahead of the segments the encoder wrote.
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

// A count beyond the end returns all the bytes.
std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

// Skips the marker and the scan header: FF DA at byte 600 with length 12 gives 614. The search
// goes byte by byte and not by segment, so an FF DA inside an earlier segment would be taken for
// the scan.
std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg) {
  for (std::size_t i = 0; i + 3 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
      return i + 2 + (static_cast<std::size_t>(jpeg[i + 2]) << 8 | jpeg[i + 3]);
  throw std::invalid_argument("no scan");
}

TScratchFolder::TScratchFolder() {
  // ctest runs test processes side by side: each needs a folder of its own.
  Folder = fs::temp_directory_path() / ("zrnovka-picture-check-" + std::to_string(std::random_device{}()));
  // Clears what an earlier run may have left under the same number.
  fs::remove_all(Folder);
  fs::create_directories(Folder);
}

// A destructor must not throw, so a folder that cannot be deleted is left behind silently.
TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  fs::remove_all(Folder, ignored);
}

void TScratchFolder::Write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const {
  const fs::path path = Folder / relativePath;
  fs::create_directories(path.parent_path());
  WriteFileBytes(path.string(), bytes);
}

// Removing a file that does not exist is no error.
void TScratchFolder::Remove(const std::string& relativePath) const { fs::remove(Folder / relativePath); }

void WriteCompleteSet(const TScratchFolder& folder) {
  const std::vector<std::uint8_t> small = GradientJpeg(48, 36);
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    folder.Write(picture.Path, small);
}
