// zrnovka-start PROGRAM: what the installers' Start-menu entries run. Starts one look
// (PROGRAM.exe beside this launcher) in the folder whose obr it plays, as SetChoice decides:
// the account's own set in %LOCALAPPDATA%\Zrnovka, the school's share (SetFolder under
// HKLM\Software\Policies\Zrnovka), the PC's set in %ProgramData%\Zrnovka, the installed sample
// set. The programs take no command line and read obr below their working folder.
// zrnovka-start --which prints that folder and the reason, and starts nothing.

#include "packaging/windows/generated/QuizPrograms.h"
#include "tools/teacher/library/ProgramLocation.h"
#include "tools/teacher/library/SetLocations.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <string>

namespace {

const wchar_t* const Title = L"Zrnovka";

int Fail(const std::wstring& message) {
  ::MessageBoxW(nullptr, message.c_str(), Title, MB_OK | MB_ICONERROR);
  return 1;
}

std::wstring WideFromUtf8(const std::string& text) {
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// A window program has no console of its own: the lines go to its output when that was
// redirected (a pipe, a file), else to the console it was started from, else into a box.
void Tell(const std::wstring& lines) {
  HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if ((out == nullptr || out == INVALID_HANDLE_VALUE) && ::AttachConsole(ATTACH_PARENT_PROCESS))
    out = ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                        nullptr);
  DWORD mode = 0;
  DWORD written = 0;
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    ::MessageBoxW(nullptr, lines.c_str(), Title, MB_OK | MB_ICONINFORMATION);
  } else if (::GetConsoleMode(out, &mode)) {
    ::WriteConsoleW(out, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
  } else {
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), utf8.data(), size, nullptr,
                          nullptr);
    ::WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
  }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  const std::wstring argument = arguments != nullptr && count == 2 ? arguments[1] : L"";
  ::LocalFree(arguments);
  const bool which = argument == L"--which";
  if (!which && std::ranges::find(QuizPrograms, argument) == std::ranges::end(QuizPrograms))
    return Fail(std::wstring(L"Použití: zrnovka-start ") + QuizProgramsUsage +
                L"\nnebo: zrnovka-start --which (vypíše složku se sadou, kterou by hrál, a proč)");

  const std::optional<std::filesystem::path> launcher = RunningProgramFile();
  if (!launcher)
    return Fail(L"Nelze zjistit, kde je Zrnovka nainstalována.");
  const std::filesystem::path installed = launcher->parent_path();
  const TSetChoice choice = ChooseSet(SetCandidates(installed));
  const std::wstring playIn = choice.Folder.wstring();
  if (which) {
    Tell(playIn + L"\r\n" + WideFromUtf8(choice.Reason) + L"\r\n");
    return 0;
  }

  std::wstring executable = (installed / (argument + L".exe")).wstring();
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
