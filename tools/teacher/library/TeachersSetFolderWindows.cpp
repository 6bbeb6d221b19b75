// Windows keeps a user's own program data in the local application data folder, which
// roaming profiles do not copy to every machine of a school: %LOCALAPPDATA%\Zrnovka, as the
// Start-menu entries' launcher plays it.

#include "tools/teacher/library/TeachersSetFolder.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

std::filesystem::path TeachersSetFolder() {
  PWSTR localAppData = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData)))
    folder = std::filesystem::path(localAppData) / L"Zrnovka";
  ::CoTaskMemFree(localAppData);
  return folder;
}
