/*
 * Recognises file formats by the marks in the first bytes, never by the file's name. Both
 * functions look through StartOf at no more than twelve bytes, so a caller need not read the whole
 * file. ForeignFormat calls an "ftyp" container HEIC unless its brand is avif, while VideoFormat
 * checks the brand against a list.
 */
#include "tools/teacher/library/ForeignFormat.h"

#include <algorithm>
#include <string_view>

namespace {

// The view points into the vector and must not outlive it. Twelve bytes reach the end of the
// brand: in an ISO container "ftyp" stands at 4 to 7 and the brand at 8 to 11.
std::string_view StartOf(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 12)};
}

} // namespace

std::string ForeignFormat(const std::vector<std::uint8_t>& bytes) {
  const std::string_view start = StartOf(bytes);
  const auto startsWith = [&](std::string_view prefix) { return start.substr(0, prefix.size()) == prefix; };
  if (startsWith("\x89PNG"))
    return "PNG";
  if (startsWith("GIF8"))
    return "GIF";
  if (startsWith("BM"))
    return "BMP";
  // The length is given because the mark holds a zero byte, at which a view made from the bare
  // literal would end: "MM\0*" would shrink to "MM".
  if (startsWith(std::string_view("II*\0", 4)) || startsWith(std::string_view("MM\0*", 4)))
    return "TIFF";
  if (startsWith("RIFF") && start.substr(8, 4) == "WEBP")
    return "WebP";
  if (start.substr(4, 4) == "ftyp")
    return start.substr(8, 4) == "avif" ? "AVIF" : "HEIC";
  if (startsWith("%PDF"))
    return "PDF";
  return {};
}

std::string VideoFormat(const std::vector<std::uint8_t>& bytes) {
  const std::string_view start = StartOf(bytes);
  // The size test comes first because substr throws when its start lies past the end.
  if (start.size() >= 12 && start.substr(4, 4) == "ftyp") {
    const std::string_view brand = start.substr(8, 4);
    // Brands are four bytes padded with spaces, so the two spaces belong to the comparison, as
    // does the one in "M4V ".
    if (brand == "qt  ")
      return "QuickTime";
    for (const std::string_view video :
         {"isom", "iso2", "mp41", "mp42", "M4V ", "avc1", "dash", "3gp4", "3gp5", "3g2a"})
      if (brand == video)
        return "MP4";
    // An unlisted brand, such as heic, ends the search here as no video.
    return {};
  }
  if (start.substr(0, 4) == "RIFF" && start.substr(8, 4) == "AVI ")
    return "AVI";
  if (start.substr(0, 4) == "\x1A\x45\xDF\xA3")
    return "Matroska";
  if (start.substr(0, 4) == std::string_view("\0\0\1\xBA", 4) ||
      start.substr(0, 4) == std::string_view("\0\0\1\xB3", 4))
    return "MPEG";
  return {};
}
