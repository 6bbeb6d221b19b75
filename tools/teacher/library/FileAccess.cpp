/*
 * Classifies what stands at a path and reads the first bytes of a file, turning failures into
 * fields of the result. LookAt asks about the entry itself first and then about what it leads to,
 * which tells a missing file from a broken link. ReadFileStart does not depend on LookAt and
 * reports its own errors.
 */
#include "tools/teacher/library/FileAccess.h"

#include "core/ReadOnlyFile.h"
#include "core/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

// Called once the link itself was seen but following it failed. If the target cannot be read,
// LinkTarget stays empty.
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
    // A refused permission does not show that the target is missing, so it is reported as NoAccess
    // even for a link.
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
  TReadOnlyFile file(Utf8FromPath(path));
  if (!file.IsOpen()) {
    start.Error = file.Error();
    return start;
  }
  start.Bytes.resize(maxBytes);
  std::size_t filled = 0;
  // One read may return fewer bytes than asked for, so reading goes on until the buffer is full,
  // the file ends or an error comes.
  while (filled < maxBytes) {
    const std::ptrdiff_t got = file.Read(start.Bytes.data() + filled, maxBytes - filled);
    if (got < 0) {
      start.Error = file.Error();
      break;
    }
    // Only a read of zero bytes proves the end; a file of exactly maxBytes fills the buffer first
    // and leaves WholeFile false.
    if (got == 0) {
      start.WholeFile = true;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  start.Bytes.resize(filled);
  return start;
}
