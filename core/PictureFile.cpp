// LoadPictureFile: the extension picks the decoder; only a regular file is opened for
// reading, and it is streamed into the decoder, so its size needs no bound of its own.

#include "PictureFile.h"
#include "JpegDecoder.h"
#include "PictureError.h"

#include <algorithm>
#include <cctype>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The extension, dot included, of the last path component; empty when it has none.
std::string ExtensionOf(const std::string& path) {
  const std::size_t nameStart = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart))
    return {};
  return path.substr(dot);
}

bool EqualsIgnoringCase(const std::string& text, const std::string& lowerCase) {
  return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool IsJpegExtension(const std::string& extension) {
  return EqualsIgnoringCase(extension, ".jpg") || EqualsIgnoringCase(extension, ".jpeg");
}

class TPictureFileDescriptor {
public:
  // Opening never waits: a FIFO without a writer or a device would otherwise block here,
  // and anything but a regular file (a link is followed) is not a picture.
  explicit TPictureFileDescriptor(const std::string& path) {
    Descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    const int flags = Descriptor < 0 ? -1 : ::fcntl(Descriptor, F_GETFL);
    if (flags < 0 || ::fstat(Descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(Descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      if (Descriptor >= 0)
        ::close(Descriptor);
      throw TPictureError("Cannot open file " + path);
    }
  }
  ~TPictureFileDescriptor() {
    if (Descriptor >= 0)
      ::close(Descriptor);
  }
  TPictureFileDescriptor(const TPictureFileDescriptor&) = delete;
  TPictureFileDescriptor& operator=(const TPictureFileDescriptor&) = delete;

  int Descriptor = -1;
};

} // namespace

TDecodedPicture LoadPictureFile(const std::string& path, const TShownPartFor& shownPart) {
  const std::string extension = ExtensionOf(path);
  if (!IsJpegExtension(extension))
    throw TPictureError("Unknown picture file extension (" + extension + "): " + path);
  const TPictureFileDescriptor file(path);
  TJpegSource source;
  UseFileSource(source, file.Descriptor);
  return DecodeJpegFrom(source, shownPart);
}
