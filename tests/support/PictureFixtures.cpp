#include "PictureFixtures.h"

#include "JpegWriter.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<std::uint8_t> GradientJpeg(int width, int height, bool progressive) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      pixel[0] = static_cast<std::uint8_t>(255 * x / std::max(1, width - 1));
      pixel[1] = static_cast<std::uint8_t>(255 * y / std::max(1, height - 1));
      pixel[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256); // texture: real scan data
    }
  }
  if (!progressive)
    return EncodeJpeg(rgb.data(), width, height, 90);
  return EncodeJpeg(rgb.data(), width, height,
                    TJpegEncoding{.Quality = 90, .Tune = [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); }});
}

namespace {

// Offset of the first frame header's marker byte (the one after 0xFF), or npos.
std::size_t FrameMarkerOffset(const std::vector<std::uint8_t>& jpeg) {
  std::size_t at = 2; // after SOI
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    const std::uint8_t marker = jpeg[at + 1];
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame)
      return at + 1;
    at += 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
  }
  return std::string::npos;
}

} // namespace

std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> jpeg, int width, int height) {
  const std::size_t marker = FrameMarkerOffset(jpeg);
  if (marker == std::string::npos || marker + 8 > jpeg.size())
    throw std::invalid_argument("no frame header");
  // Frame header: marker, length (2), precision (1), height (2), width (2).
  jpeg[marker + 4] = static_cast<std::uint8_t>(height >> 8);
  jpeg[marker + 5] = static_cast<std::uint8_t>(height);
  jpeg[marker + 6] = static_cast<std::uint8_t>(width >> 8);
  jpeg[marker + 7] = static_cast<std::uint8_t>(width);
  return jpeg;
}

int FrameMarker(const std::vector<std::uint8_t>& jpeg) {
  const std::size_t marker = FrameMarkerOffset(jpeg);
  return marker == std::string::npos ? -1 : jpeg[marker];
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string HostPath(std::string slashPath) {
  std::replace(slashPath.begin(), slashPath.end(), '/', static_cast<char>(fs::path::preferred_separator));
  return slashPath;
}

TScratchFolder::TScratchFolder() : PreviousWorkingDirectory(fs::current_path()) {
  // ctest runs test processes side by side: each needs a folder of its own.
  Folder = fs::temp_directory_path() / ("zrnovka-pictures-" + std::to_string(std::random_device{}()));
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  fs::current_path(Folder);
}

TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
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
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (progressive)
    jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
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
  std::free(buffer);
  return bytes;
}
