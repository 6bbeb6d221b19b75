#include "tools/teacher/library/ConsoleStart.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>
#include <iostream>
#include <iterator>

namespace {

std::string Utf8FromWide(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
  if (size > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back(); // the terminating zero
  return utf8;
}

UINT ConsoleCodePageBefore = 0;

// A console the tool owns alone was opened for it (a double-click, a folder dropped on it)
// and closes with it; cmd and PowerShell share theirs.
bool OwnsItsConsole() {
  DWORD processes[2];
  return ::GetConsoleProcessList(processes, 2) == 1;
}

void WaitForEnter() {
  std::cout << std::flush;
  std::cerr << std::flush;
  // Written as UTF-16, so the console shows it right whatever its code page.
  const wchar_t prompt[] = L"\nStiskněte Enter…";
  DWORD written = 0;
  ::WriteConsoleW(::GetStdHandle(STD_OUTPUT_HANDLE), prompt, static_cast<DWORD>(std::size(prompt) - 1), &written,
                  nullptr);
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (!::GetConsoleMode(input, &mode))
    return;
  ::FlushConsoleInputBuffer(input);
  ::SetConsoleMode(input, mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT);
  wchar_t line[64];
  DWORD read = 0;
  ::ReadConsoleW(input, line, 64, &read, nullptr);
}

} // namespace

std::vector<std::string> StartConsoleTool(int, char**) {
  // The console keeps its code page after the tool ends: give back the one it had.
  ConsoleCodePageBefore = ::GetConsoleOutputCP();
  if (ConsoleCodePageBefore != 0 && ::SetConsoleOutputCP(CP_UTF8))
    std::atexit([] { ::SetConsoleOutputCP(ConsoleCodePageBefore); });
  // Registered last, so it runs first: the text is still read in UTF-8.
  if (OwnsItsConsole())
    std::atexit(WaitForEnter);

  // argv holds the arguments in the system's code page, which loses Czech letters.
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i)
    arguments.push_back(Utf8FromWide(wide[i]));
  ::LocalFree(wide);
  return arguments;
}
