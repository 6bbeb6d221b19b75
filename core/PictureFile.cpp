// The one decoder fed from a file or from memory. Only a regular file is opened for reading,
// and it is streamed into the decoder, so its size needs no bound of its own.

#include "core/PictureFile.h"
#include "core/CaseInsensitiveName.h"
#include "core/JpegDecoder.h"
#include "core/PictureError.h"
#include "core/ReadOnlyFile.h"

namespace {

// The extension, dot included, of the last path component; empty when it has none.
std::string ExtensionOf(const std::string& path) {
  const std::size_t nameStart = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
    return {};
  return path.substr(dot);
}

bool IsJpegExtension(const std::string& extension) {
  return EqualIgnoringCase(extension, ".jpg") || EqualIgnoringCase(extension, ".jpeg");
}

} // namespace

bool HasJpegExtension(const std::string& path) { return IsJpegExtension(ExtensionOf(path)); }

TDecodedPicture LoadPictureFile(const std::string& path, const TShownPartFor& shownPart) {
  const std::string extension = ExtensionOf(path);
  if (!IsJpegExtension(extension))
    throw TPictureError("Unknown picture file extension (" + extension + "): " + path);
  TReadOnlyFile file(path);
  if (!file.IsOpen())
    throw TPictureError("Cannot open file " + path);
  TJpegSource source;
  UseFileSource(source, file);
  return DecodeJpegFrom(source, shownPart);
}

TDecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const TShownPartFor& shownPart) {
  TJpegSource source;
  UseMemorySource(source, data, size);
  return DecodeJpegFrom(source, shownPart);
}
