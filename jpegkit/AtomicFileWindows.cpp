#include "jpegkit/AtomicFile.h"

#include "core/Utf8Path.h"

#include <windows.h>

#include <algorithm>

#include <string>

namespace fs = std::filesystem;

namespace {

std::error_code LastSystemError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

TWriteOutcome Failed(const std::error_code& error) { return {KindOfWriteError(error), error}; }

constexpr DWORD DiskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack

// Another program reading the old file without sharing its deletion (a virus scanner, the
// search indexer, a reader opened through the C library) makes the replacing move fail for as
// long as it holds the file, usually a few milliseconds: the move is tried again for a while
// before the failure is told.
bool MoveOver(const std::wstring& from, const std::wstring& to) {
  for (int attempt = 0;; ++attempt) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD error = ::GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    if (!held || attempt == 40)
      return false;
    ::Sleep(25);
  }
}

// Closes the handle and removes the temporary file on every way out but success.
struct TTemporary {
  HANDLE Handle = INVALID_HANDLE_VALUE;
  std::wstring Path;
  bool Kept = false;
  ~TTemporary() {
    if (Handle != INVALID_HANDLE_VALUE)
      ::CloseHandle(Handle);
    if (!Kept && !Path.empty())
      ::DeleteFileW(Path.c_str());
  }
};

} // namespace

long CurrentProcessNumber() { return static_cast<long>(::GetCurrentProcessId()); }

bool ProcessHasEnded(long number) {
  const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(number));
  if (process == nullptr)
    return ::GetLastError() == ERROR_INVALID_PARAMETER; // no such process
  const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  ::CloseHandle(process);
  return ended;
}

TWriteFailureKind KindOfSystemError(int value) {
  switch (static_cast<DWORD>(value)) {
  case ERROR_SUCCESS: return TWriteFailureKind::None;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
  case DiskQuotaExceeded: return TWriteFailureKind::DiskFull;
  case ERROR_WRITE_PROTECT:
  case ERROR_ACCESS_DENIED:
  case ERROR_NETWORK_ACCESS_DENIED: return TWriteFailureKind::ReadOnly;
  case ERROR_NOT_READY:
  case ERROR_DEV_NOT_EXIST:
  case ERROR_DEVICE_NOT_CONNECTED:
  case ERROR_GEN_FAILURE:
  case ERROR_NETNAME_DELETED:
  case ERROR_BAD_NETPATH:
  case ERROR_CRC: return TWriteFailureKind::DeviceGone;
  default: return TWriteFailureKind::Other;
  }
}

TWriteOutcome WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  TTemporary temporary;
  temporary.Path = TemporaryPathFor(path).wstring();
  temporary.Handle =
      ::CreateFileW(temporary.Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (temporary.Handle == INVALID_HANDLE_VALUE) {
    const std::error_code error = LastSystemError();
    temporary.Path.clear(); // not ours to remove
    return Failed(error);
  }
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), DWORD{1} << 30));
    DWORD written = 0;
    if (!::WriteFile(temporary.Handle, bytes.data(), chunk, &written, nullptr) || written == 0)
      return Failed(LastSystemError());
    bytes = bytes.subspan(written);
  }
  if (!::FlushFileBuffers(temporary.Handle))
    return Failed(LastSystemError());
  const HANDLE handle = temporary.Handle;
  temporary.Handle = INVALID_HANDLE_VALUE;
  if (!::CloseHandle(handle))
    return Failed(LastSystemError());
  // Write-through: the move is on the disk when it returns, as a folder's flush does on POSIX.
  if (!MoveOver(temporary.Path, path.wstring()))
    return Failed(LastSystemError());
  temporary.Kept = true;
  return {};
}
