/*
 * Builds small JPEG files in memory, changes their headers or adds metadata to them, and gives
 * tests a private folder to write them in. GradientJpeg and SmoothJpeg produce the bytes; the
 * helpers that alter a picture take their vector by value and return the changed copy, so the
 * caller's original can be reused. The frame header and the scan are located through
 * ReadJpegHeader, not at fixed offsets. TScratchFolder changes the current directory of the whole
 * process, so nested instances must be destroyed in reverse order of construction.
 */
#include "PictureFixtures.h"

#include "JpegMarkers.h"
#include "JpegWriter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

std::vector<std::uint8_t> GradientJpeg(int width, int height, bool progressive) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // Dividing by width - 1 lets the last column reach 255, and max keeps a one-pixel width from
      // dividing by zero. At width 5, x = 2 gives 255 * 2 / 4 = 127.
      pixel[0] = static_cast<std::uint8_t>(255 * x / std::max(1, width - 1));
      pixel[1] = static_cast<std::uint8_t>(255 * y / std::max(1, height - 1));
      // Wraps at 256, so neighbours differ sharply: x = 30, y = 5 gives 210 + 65 = 275, stored as
      // 19.
      pixel[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256); // texture: real scan data
    }
  }
  if (!progressive)
    return EncodeJpeg(rgb.data(), width, height, 90);
  // Progressive coding is set on libjpeg's own struct, which the Tune callback receives; the
  // quality is 90 in both branches.
  return EncodeJpeg(rgb.data(), width, height, TJpegEncoding{.Quality = 90, .Tune = [](jpeg_compress_struct& info) {
                                                               jpeg_simple_progression(&info);
                                                             }});
}

namespace {

// Appends the low 16 bits of value and drops the rest: 0x0112 becomes 01 12 big-endian, 12 01
// little-endian.
void Put16(std::vector<std::uint8_t>& out, int value, bool bigEndian) {
  const auto high = static_cast<std::uint8_t>(value >> 8);
  const auto low = static_cast<std::uint8_t>(value);
  out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{high, low}
                                  : std::initializer_list<std::uint8_t>{low, high});
}

// Orders the two halves as Put16 orders bytes: 8 becomes 00 00 00 08 big-endian, 08 00 00 00
// little-endian.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value, bool bigEndian) {
  Put16(out, static_cast<int>(bigEndian ? value >> 16 : value & 0xFFFF), bigEndian);
  Put16(out, static_cast<int>(bigEndian ? value & 0xFFFF : value >> 16), bigEndian);
}

// Offset of the first frame header's marker byte (the one after 0xFF), or npos.
std::size_t FrameMarkerOffset(const std::vector<std::uint8_t>& jpeg) {
  const std::optional<TJpegFrameHeader> frame = ReadJpegHeader(jpeg).Frame;
  return frame ? frame->Offset + 1 : std::string::npos;
}

} // namespace

std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width, int height) {
  const std::size_t marker = FrameMarkerOffset(jpeg);
  // The writes below reach marker + 7, so a header cut short before that throws instead of writing
  // past the vector.
  if (marker == std::string::npos || marker + 8 > jpeg.size())
    throw std::invalid_argument("no frame header");
  // Frame header: marker, length (2), precision (1), height (2), width (2).
  jpeg[marker + 4] = static_cast<std::uint8_t>(height >> 8);
  // High byte first, 16 bits in all: a height of 65000 is 0xFDE8, stored as FD E8.
  jpeg[marker + 5] = static_cast<std::uint8_t>(height);
  jpeg[marker + 6] = static_cast<std::uint8_t>(width >> 8);
  jpeg[marker + 7] = static_cast<std::uint8_t>(width);
  return jpeg;
}

int FrameMarker(const std::vector<std::uint8_t>& jpeg) {
  const std::size_t marker = FrameMarkerOffset(jpeg);
  return marker == std::string::npos ? -1 : jpeg[marker];
}

std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian) {
  // The TIFF block is built on its own because offsets inside it count from its first byte, and
  // its size must be known before the segment length is written. II or MM announces the byte order
  // of all its numbers.
  std::vector<std::uint8_t> tiff = {bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'},
                                    bigEndian ? std::uint8_t{'M'} : std::uint8_t{'I'}};
  Put16(tiff, 42, bigEndian);
  // 8 is the length of the header itself: 2 bytes of order mark, 2 for the 42, 4 for this offset.
  Put32(tiff, 8, bigEndian); // first directory right after the header
  // Two entries: an image description offset (a tag that is not orientation) first, so the
  // reader must walk the directory; then orientation, or a second unrelated tag.
  Put16(tiff, 2, bigEndian);
  // An entry takes 12 bytes: tag 2, type 2, count 4, value 4.
  const auto entry = [&](int tag, int type, int value) {
    Put16(tiff, tag, bigEndian);
    Put16(tiff, type, bigEndian);
    Put32(tiff, 1, bigEndian);     // one value
    Put16(tiff, value, bigEndian); // a short sits left-aligned in the four value bytes
    Put16(tiff, 0, bigEndian);
  };
  entry(0x010E, 2, 0);
  // With orientation 0 the second entry keeps its type and place and only the tag differs, so the
  // directory stays well formed.
  entry(orientation > 0 ? 0x0112 : 0x0131, 3, orientation);
  Put32(tiff, 0, bigEndian); // no next directory

  std::vector<std::uint8_t> segment = {0xFF, 0xE1};
  // The length counts itself, the six identifier bytes and the TIFF block, but not the FF E1
  // marker. The block is 8 + 2 + 2 * 12 + 4 = 38 bytes, giving 46.
  Put16(segment, static_cast<int>(2 + 6 + tiff.size()), true); // JPEG lengths are big-endian
  segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
  segment.insert(segment.end(), tiff.begin(), tiff.end());
  // The two-byte start marker must stay first; jpeg must hold at least those two bytes.
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  // A count past the end returns the whole vector.
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size()))};
}

std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg) {
  const std::optional<std::size_t> start = ReadJpegHeader(jpeg).ImageDataOffset;
  if (!start)
    throw std::invalid_argument("no scan");
  return *start;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators skip no whitespace. A file that cannot be opened reads as empty, just
  // like an empty one.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder))
    return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
      // Keys use forward slashes on every host, so expectations can be written one way.
      files[fs::relative(entry.path(), folder).generic_string()] = std::string(bytes.begin(), bytes.end());
    }
  return files;
}

#ifndef _WIN32
bool MakeSocket(const std::string& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  // Binding creates the directory entry, which outlives the descriptor closed below.
  const bool bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return bound;
}
#endif

std::string HostPath(std::string slashPath) {
  // The cast is needed because the separator is a wide character on Windows and std::replace wants
  // both values of one type.
  std::replace(slashPath.begin(), slashPath.end(), '/', static_cast<char>(fs::path::preferred_separator));
  return slashPath;
}

TScratchFolder::TScratchFolder() : PreviousWorkingDirectory(fs::current_path()) {
  // ctest runs test processes side by side: each needs a folder of its own.
  Folder = fs::temp_directory_path() / ("zrnovka-pictures-" + std::to_string(std::random_device{}()));
  // Clears what an earlier run may have left under the same random number.
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  fs::current_path(Folder);
}

TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  // Leaves the folder first, since Windows will not remove a current directory. The error_code
  // overloads keep the destructor from throwing.
  fs::current_path(PreviousWorkingDirectory, ignored);
  fs::remove_all(Folder, ignored);
}

void TScratchFolder::Write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const {
  const fs::path path = Folder / relativePath;
  fs::create_directories(path.parent_path());
  WriteFileBytes(path.string(), bytes);
}

void TScratchFolder::Remove(const std::string& relativePath) const { fs::remove(Folder / relativePath); }

std::vector<std::uint8_t> SmoothJpeg(int width, int height, bool progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error handler must be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows this buffer; pointer and size are final only after
  // jpeg_finish_compress.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space and overwrite earlier settings, so this comes after the
  // input fields and before quality and progression.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (progressive)
    jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  // jpeg_write_scanlines advances next_scanline, which ends the loop; one row buffer serves the
  // whole picture.
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      // The long long factor keeps the product in 64 bits. Values run from 40 to just under 200:
      // halfway across gives 40 + 80 = 120.
      row[static_cast<std::size_t>(x) * 3] = static_cast<std::uint8_t>(40 + 160LL * x / width);
      row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint8_t>(40 + 160LL * y / height);
      row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint8_t>(120 + 80LL * (x + y) / (width + height));
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  // The bytes are copied out first; jpeg_destroy_compress does not free this buffer, and it came
  // from malloc.
  std::free(buffer);
  return bytes;
}
