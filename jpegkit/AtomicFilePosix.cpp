#include "jpegkit/AtomicFile.h"

#include "core/Utf8Path.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace fs = std::filesystem;

namespace {

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

TWriteOutcome Failed(const std::error_code& error) { return {KindOfWriteError(error), error}; }

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// Closes the descriptor and removes the temporary file on every way out but success.
struct TTemporary {
  int Descriptor = -1;
  std::string Path; // empty for a file without a name yet
  bool Kept = false;
  ~TTemporary() {
    if (Descriptor >= 0)
      ::close(Descriptor);
    if (!Kept && !Path.empty())
      ::unlink(Path.c_str());
  }
};

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0) {
      if (written == 0)
        errno = EIO;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// A file opened without a name, where the file system allows it: a kill before it is whole
// leaves nothing at all.
int OpenUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)folder;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

} // namespace

long CurrentProcessNumber() { return static_cast<long>(::getpid()); }

bool ProcessHasEnded(long number) { return ::kill(static_cast<pid_t>(number), 0) != 0 && errno == ESRCH; }

TWriteFailureKind KindOfSystemError(int value) { return KindOfErrno(value); }

TWriteOutcome WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const std::string target = Utf8FromPath(path);
  const std::string folder = Utf8FromPath(FolderOf(path));
  struct stat old {};
  const bool replaces = ::stat(target.c_str(), &old) == 0;

  TTemporary temporary;
  temporary.Descriptor = OpenUnnamed(folder);
  if (temporary.Descriptor < 0) {
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
      return Failed(LastSystemError());
    temporary.Path = Utf8FromPath(TemporaryPathFor(path));
    temporary.Descriptor = ::open(temporary.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temporary.Descriptor < 0) {
      const std::error_code error = LastSystemError();
      temporary.Path.clear(); // not ours to remove
      return Failed(error);
    }
  }
  // The old file's permissions, not the umask's, so a set shared with a class stays readable.
  // Only where the file system keeps them: a FAT stick refuses, and writes all the same.
  if (replaces)
    (void)::fchmod(temporary.Descriptor, old.st_mode & 07777);
  if (!WriteAll(temporary.Descriptor, bytes) || ::fsync(temporary.Descriptor) != 0)
    return Failed(LastSystemError());

  if (temporary.Path.empty()) {
    // Named only now that it is whole; the name is taken for the moment until the rename.
    temporary.Path = Utf8FromPath(TemporaryPathFor(path));
    const std::string unnamed = "/proc/self/fd/" + std::to_string(temporary.Descriptor);
    if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, temporary.Path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      const std::error_code error = LastSystemError();
      temporary.Path.clear();
      return Failed(error);
    }
  }
  const int descriptor = temporary.Descriptor;
  temporary.Descriptor = -1;
  // A network share may tell of a full disk only when the file is closed.
  if (::close(descriptor) != 0 && errno != EINTR)
    return Failed(LastSystemError());
  if (::rename(temporary.Path.c_str(), target.c_str()) != 0)
    return Failed(LastSystemError());
  temporary.Kept = true;

  // The rename itself reaches the disk only with its folder; some file systems cannot
  // flush a folder, and the file is in place by now either way.
  const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderDescriptor >= 0) {
    ::fsync(folderDescriptor);
    ::close(folderDescriptor);
  }
  return {};
}
