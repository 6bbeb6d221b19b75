/*
 * Asks Windows for the program's own path, doubling the buffer until the path fits, and gives
 * nothing when the call fails.
 */
#include "tools/teacher/library/ProgramLocation.h"

#include <windows.h>

#include <string>

std::optional<std::filesystem::path> RunningProgramFile() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
      return std::nullopt;
    // A path that was cut off is reported with the full buffer size, so only a smaller length
    // means a whole path.
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path);
    }
    path.resize(path.size() * 2);
  }
}
