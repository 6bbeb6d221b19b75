#pragma once
// The one way a file of a picture set is written: the bytes go to a temporary file in the
// same folder, are flushed to the disk, and the temporary file is then renamed over the old
// one. A full disk, a kill or a power cut leaves the old file or the new one, always whole,
// and no temporary file behind. The platform's part is AtomicFilePosix.cpp or
// AtomicFileWindows.cpp; the old file's own permissions are kept where the system has them.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

// Why a write failed, as far as the teacher can act on it.
enum class TWriteFailureKind {
  None,
  DiskFull,   // no space or quota left: nothing further can be written there
  ReadOnly,   // a read-only medium or share, or no permission to write in the folder
  DeviceGone, // the disk went away or failed mid-write (a USB stick pulled out)
  Other,
};

struct TWriteOutcome {
  TWriteFailureKind Kind = TWriteFailureKind::None;
  std::error_code Error; // the system's own code, for its words

  bool Succeeded() const { return Kind == TWriteFailureKind::None; }
};

// Sorts a system error of writing, opening, flushing or renaming into its kind.
TWriteFailureKind KindOfWriteError(const std::error_code& error);

// Replaces (or creates) path with bytes as described above. Never throws.
TWriteOutcome WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A writer killed mid-write may leave its temporary file (".<name>.<process>.zapis"; Linux
// leaves none, as the file has no name until it is whole): this removes those of processes
// that are gone from folder, and is called before a set is written into.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder);

// Whether name is such a temporary file's, so listings of a set can pass over it.
bool IsTemporaryName(const std::string& name);

// The outcome of a failed write as an exception, for writers that throw.
class TWriteFailure : public std::runtime_error {
public:
  TWriteFailure(const std::filesystem::path& path, TWriteOutcome outcome);
  const TWriteOutcome Outcome;
};

// The platform's part that the rules above share (AtomicFile.cpp): this process's number,
// whether the process of that number has ended, and the kind of a system_category error
// (an errno value on POSIX, a Win32 code on Windows).
long CurrentProcessNumber();
bool ProcessHasEnded(long number);
TWriteFailureKind KindOfSystemError(int value);

// The kind of an errno value, which std::filesystem reports on every system.
TWriteFailureKind KindOfErrno(int value);

// The temporary file's name for path, beside it; unique within the process too, as two worker
// threads may write beside each other.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
