// zrnovka-start PROGRAM: what the installer's Start-menu entries run. Starts one look
// (PROGRAM.exe beside this launcher) in the folder whose obr it plays: the teacher's own
// set in %LOCALAPPDATA%\Zrnovka when it has an obr folder, else the installed sample set.
// The programs take no command line and read obr below their working folder.

#include "QuizPrograms.h"
#include "tools/teacher/library/ProgramLocation.h"
#include "tools/teacher/library/TeachersSetFolder.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <string>

namespace {

const wchar_t* const Title = L"Zrnovka";

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int Fail(const std::wstring& message) {
  ::MessageBoxW(nullptr, message.c_str(), Title, MB_OK | MB_ICONERROR);
  return 1;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  const std::wstring program = arguments != nullptr && count == 2 ? arguments[1] : L"";
  ::LocalFree(arguments);
  if (std::ranges::find(QuizPrograms, program) == std::ranges::end(QuizPrograms))
    return Fail(std::wstring(L"Použití: zrnovka-start ") + QuizProgramsUsage);

  const std::optional<std::filesystem::path> launcher = RunningProgramFile();
  if (!launcher)
    return Fail(L"Nelze zjistit, kde je Zrnovka nainstalována.");
  const std::wstring installed = launcher->parent_path().wstring();
  const std::wstring teachers = TeachersSetFolder().wstring();
  const std::wstring playIn = !teachers.empty() && IsFolder(teachers + L"\\obr") ? teachers : installed;

  std::wstring executable = installed + L"\\" + program + L".exe";
  std::wstring commandLine = L"\"" + executable + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!::CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, playIn.c_str(),
                        &startup, &started))
    return Fail(L"Program " + executable + L" nelze spustit.");
  ::CloseHandle(started.hThread);
  ::CloseHandle(started.hProcess);
  return 0;
}
