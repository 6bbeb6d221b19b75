#include "core/ReadOnlyFile.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace {

std::error_code LastSystemError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Empty when text is not UTF-8: such a name cannot name a file here.
std::wstring WideFromUtf8(const std::string& text) {
  if (text.empty() || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (length > 0)
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

} // namespace

TReadOnlyFile::TReadOnlyFile(const std::string& path) {
  const std::wstring widePath = WideFromUtf8(path);
  if (widePath.empty() || widePath.find(L'\0') != std::wstring::npos) {
    LastError = std::make_error_code(std::errc::invalid_argument);
    return;
  }
  // Every sharing mode: a teacher may have the picture open in an editor. Without backup
  // semantics a folder is refused by CreateFileW itself; a device such as NUL or CON, or a
  // pipe, opens without waiting and is refused by its type.
  const HANDLE file =
      ::CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    LastError = LastSystemError();
    return;
  }
  BY_HANDLE_FILE_INFORMATION about{};
  if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file, &about) ||
      (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    LastError = std::make_error_code(std::errc::invalid_argument);
    ::CloseHandle(file);
    return;
  }
  Handle = reinterpret_cast<std::intptr_t>(file);
}

TReadOnlyFile::~TReadOnlyFile() {
  if (IsOpen())
    ::CloseHandle(HandleOf(Handle));
}

std::ptrdiff_t TReadOnlyFile::Read(void* buffer, std::size_t size) {
  DWORD got = 0;
  const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
  if (!::ReadFile(HandleOf(Handle), buffer, wanted, &got, nullptr)) {
    LastError = LastSystemError();
    return -1;
  }
  return static_cast<std::ptrdiff_t>(got);
}

bool TReadOnlyFile::Skip(std::uint64_t count) {
  LARGE_INTEGER distance{};
  distance.QuadPart = static_cast<LONGLONG>(count);
  if (::SetFilePointerEx(HandleOf(Handle), distance, nullptr, FILE_CURRENT))
    return true;
  LastError = LastSystemError();
  return false;
}
