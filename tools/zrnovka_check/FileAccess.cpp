/*
 * Finds out what stands at a path and reads the first bytes of a file, handing system errors back
 * in the result. LookAt examines the entry itself before what it leads to, so a broken link is
 * told apart from a missing file. ReadFileStart does not rely on an earlier LookAt: it checks the
 * type again on the descriptor it has opened.
 */
#include "FileAccess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// The file descriptor is closed on every way out.
struct TOpenFile {
  int Descriptor;
  ~TOpenFile() {
    if (Descriptor >= 0)
      ::close(Descriptor);
  }
};

// For a link that could not be followed: a link to itself gives LinkLoop, any other error
// DanglingLink. LinkTarget is the text stored in the link, not a resolved path.
TEntry LinkLeadingNowhere(const fs::path& path, const std::error_code& error) {
  TEntry entry;
  entry.Kind = error == std::errc::too_many_symbolic_link_levels ? TEntryKind::LinkLoop : TEntryKind::DanglingLink;
  std::error_code unreadable;
  entry.LinkTarget = fs::read_symlink(path, unreadable).string();
  return entry;
}

} // namespace

TEntry LookAt(const fs::path& path) {
  TEntry entry;
  std::error_code error;
  const fs::file_status own = fs::symlink_status(path, error);
  if (error) {
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
      entry.Kind = TEntryKind::Missing;
    else if (error == std::errc::permission_denied)
      entry.Kind = TEntryKind::NoAccess;
    else if (error == std::errc::too_many_symbolic_link_levels)
      entry.Kind = TEntryKind::LinkLoop; // a link loop among the folders on the way
    entry.Error = error;
    return entry;
  }
  const fs::file_status target = fs::status(path, error);
  if (error) {
    // A refused permission does not prove the target is absent, so such a link is reported as
    // NoAccess.
    if (fs::is_symlink(own) && error != std::errc::permission_denied)
      return LinkLeadingNowhere(path, error);
    entry.Kind = error == std::errc::permission_denied ? TEntryKind::NoAccess : TEntryKind::Unknown;
    entry.Error = error;
    return entry;
  }
  if (fs::is_directory(target)) {
    entry.Kind = TEntryKind::Folder;
  } else if (fs::is_regular_file(target)) {
    entry.Kind = TEntryKind::Regular;
    entry.Size = fs::file_size(path, error);
  } else {
    entry.Kind = TEntryKind::Special;
  }
  return entry;
}

TFileStart ReadFileStart(const fs::path& path, std::size_t maxBytes) {
  TFileStart start;
  // Non-blocking, so that opening a pipe returns at once; it is refused right after.
  const TOpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.Descriptor < 0) {
    start.Error = LastError();
    return start;
  }
  struct stat about {};
  if (::fstat(file.Descriptor, &about) != 0) {
    start.Error = LastError();
    return start;
  }
  if (!S_ISREG(about.st_mode)) {
    start.Error = std::make_error_code(std::errc::invalid_argument);
    return start;
  }
  start.Bytes.resize(maxBytes);
  std::size_t filled = 0;
  while (filled < maxBytes) {
    const ssize_t got = ::read(file.Descriptor, start.Bytes.data() + filled, maxBytes - filled);
    // A signal interrupted the read before any byte arrived; the same read is tried again.
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0) {
      start.Error = LastError();
      break;
    }
    // Only a read of 0 bytes proves the end, as a short read may be followed by more. A file of
    // exactly maxBytes fills the buffer first, so WholeFile is not set here.
    if (got == 0) {
      start.WholeFile = true;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  start.Bytes.resize(filled);
  return start;
}
