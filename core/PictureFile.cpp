// LoadPictureFile: the extension picks the decoder, then the whole file is read into
// memory before decoding so a failure never leaves a half-replaced picture behind.

#include "PictureError.h"
#include "PictureFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

// Far beyond any photograph worth showing in a picture box; a bigger file is more likely
// a mistake than a picture, and reading it would only stall the question.
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{128} << 20;

// The extension, dot included, of the last path component; empty when it has none.
std::string ExtensionOf(const std::string& path) {
  const std::size_t nameStart = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
    return {};
  return path.substr(dot);
}

bool EqualsIgnoringCase(const std::string& text, const std::string& lowerCase) {
  return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

bool IsJpegExtension(const std::string& extension) {
  return EqualsIgnoringCase(extension, ".jpg") || EqualsIgnoringCase(extension, ".jpeg");
}

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// A directory opens on some systems and then fails to read: both end as "Cannot open".
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  const auto cannotOpen = [&] { return TPictureError("Cannot open file " + path); };
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file)
    throw cannotOpen();

  std::error_code sizeUnknown;
  const std::uintmax_t expected = std::filesystem::file_size(path, sizeUnknown);
  if (!sizeUnknown && expected > MaxFileBytes)
    throw TPictureError("Picture file too large (over 128 MiB): " + path);

  std::vector<std::uint8_t> bytes;
  // One byte more than expected lets the first read already see the end of the file.
  bytes.resize(sizeUnknown ? std::size_t{1} << 16 : static_cast<std::size_t>(expected) + 1);
  std::size_t filled = 0;
  for (;;) {
    filled += std::fread(bytes.data() + filled, 1, bytes.size() - filled, file.get());
    if (std::ferror(file.get()))
      throw cannotOpen();
    if (std::feof(file.get()))
      break;
    // The file grew since its size was taken, or its size is unknown (a pipe).
    if (bytes.size() > MaxFileBytes)
      throw TPictureError("Picture file too large (over 128 MiB): " + path);
    bytes.resize(bytes.size() * 2);
  }
  bytes.resize(filled);
  return bytes;
}

} // namespace

TDecodedPicture LoadPictureFile(const std::string& path, const TDrawSizeFor& drawSize) {
  const std::string extension = ExtensionOf(path);
  if (!IsJpegExtension(extension))
    throw TPictureError("Unknown picture file extension (" + extension + "): " + path);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return DecodeJpeg(bytes.data(), bytes.size(), drawSize);
}
