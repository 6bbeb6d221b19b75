/*
 * Opens a path on POSIX, accepts only a regular file, then serves reads and forward seeks on its
 * descriptor. The constructor stores the descriptor in Handle only after each check has passed; a
 * failing check closes it on the spot and leaves the reason in LastError.
 */
#include "core/ReadOnlyFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

int DescriptorOf(std::intptr_t handle) { return static_cast<int>(handle); }

} // namespace

TReadOnlyFile::TReadOnlyFile(const std::string& path) {
  // Non-blocking only while opening: a FIFO without a writer would otherwise wait here.
  // A link is followed; what it leads to must be a regular file.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    LastError = LastSystemError();
    return;
  }
  struct stat status {};
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fstat(descriptor, &status) != 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    // Saved before close, which may overwrite errno.
    LastError = LastSystemError();
    ::close(descriptor);
    return;
  }
  if (!S_ISREG(status.st_mode)) {
    LastError = std::make_error_code(std::errc::invalid_argument);
    ::close(descriptor);
    return;
  }
  Handle = descriptor;
}

TReadOnlyFile::~TReadOnlyFile() {
  if (IsOpen())
    ::close(DescriptorOf(Handle));
}

std::ptrdiff_t TReadOnlyFile::Read(void* buffer, std::size_t size) {
  ssize_t got;
  // A signal arriving before any byte is read gives EINTR, which is no failure, so the read is
  // repeated.
  do
    got = ::read(DescriptorOf(Handle), buffer, size);
  while (got < 0 && errno == EINTR);
  if (got < 0)
    LastError = LastSystemError();
  return got;
}

bool TReadOnlyFile::Skip(std::uint64_t count) {
  // Seeking past the end succeeds; the next Read then returns 0.
  if (::lseek(DescriptorOf(Handle), static_cast<off_t>(count), SEEK_CUR) >= 0)
    return true;
  LastError = LastSystemError();
  return false;
}
