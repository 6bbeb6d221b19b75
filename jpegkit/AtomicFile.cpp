/*
 * Holds what the POSIX and Windows writers share: temporary names, the clearing of leftovers and
 * the sorting of errors. TemporaryPathFor writes the process number into the name and OwnerOf
 * reads it back, so both must keep one format.
 */
#include "jpegkit/AtomicFile.h"

#include "core/Utf8Path.h"

#include <atomic>
#include <cerrno>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryEnding = ".zapis";

// ".<name>.<process>-<count>.zapis": the process that wrote it, or -1.
long OwnerOf(const std::string& name) {
  // Starts just before the ending: in ".a.jpg.12-3.zapis" it finds the dot before "12", and stol
  // stops at the dash, giving 12. The name must have passed IsTemporaryName, or the subtraction
  // could wrap.
  const std::size_t dot = name.rfind('.', name.size() - TemporaryEnding.size() - 1);
  if (dot == std::string::npos || dot == 0)
    return -1;
  try {
    return std::stol(name.substr(dot + 1));
  } catch (const std::exception&) {
    return -1;
  }
}

} // namespace

TWriteFailureKind KindOfErrno(int value) {
  switch (value) {
  case 0: return TWriteFailureKind::None;
  case ENOSPC:
#ifdef EDQUOT
  case EDQUOT:
#endif
    return TWriteFailureKind::DiskFull;
  case EROFS:
  case EACCES:
  case EPERM: return TWriteFailureKind::ReadOnly;
  case EIO:
  case ENODEV:
  case ENXIO:
#ifdef ENOTCONN
  case ENOTCONN:
#endif
#ifdef ESTALE
  case ESTALE:
#endif
#ifdef ENOMEDIUM
  case ENOMEDIUM:
#endif
    return TWriteFailureKind::DeviceGone;
  default: return TWriteFailureKind::Other;
  }
}

TWriteFailureKind KindOfWriteError(const std::error_code& error) {
  if (!error)
    return TWriteFailureKind::None;
  // The category decides how the number is read: on Windows, 5 is EIO as an errno value but access
  // denied as a system code.
  if (error.category() == std::generic_category())
    return KindOfErrno(error.value());
  if (error.category() == std::system_category())
    return KindOfSystemError(error.value());
  return TWriteFailureKind::Other;
}

bool IsTemporaryName(const std::string& name) {
  return name.size() > TemporaryEnding.size() + 1 && name[0] == '.' && name.ends_with(TemporaryEnding);
}

fs::path TemporaryPathFor(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Appended piece by piece: GCC 12 warns falsely of overlap for "." + name at -O3.
  std::string name(1, '.');
  name.append(Utf8FromPath(path.filename()));
  name.append(1, '.');
  name.append(std::to_string(CurrentProcessNumber()));
  name.append(1, '-');
  name.append(std::to_string(counter++));
  name.append(TemporaryEnding);
  return folder / PathFromUtf8(name);
}

void RemoveAbandonedTemporaries(const fs::path& folder) {
  std::error_code unknown;
  // A folder that cannot be read ends the walk quietly.
  for (fs::directory_iterator it(folder, unknown), end; !unknown && it != end; it.increment(unknown)) {
    const std::string name = Utf8FromPath(it->path().filename());
    if (!IsTemporaryName(name))
      continue;
    const long owner = OwnerOf(name);
    std::error_code cannotRemove;
    // POSIX kill takes 0 and negative numbers as groups of processes, so they must not reach
    // ProcessHasEnded. This process's own files are skipped because another thread may still be
    // writing them.
    if (owner > 0 && owner != CurrentProcessNumber() && ProcessHasEnded(owner))
      fs::remove(it->path(), cannotRemove);
  }
}

TWriteFailure::TWriteFailure(const fs::path& path, TWriteOutcome outcome)
    : std::runtime_error("Cannot write file " + Utf8FromPath(path) + " (" + outcome.Error.message() + ")"),
      Outcome(outcome) {}
