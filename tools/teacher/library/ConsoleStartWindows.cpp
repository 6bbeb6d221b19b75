#include "tools/teacher/library/ConsoleStart.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>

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

} // namespace

std::vector<std::string> StartConsoleTool(int, char**) {
  // The console keeps its code page after the tool ends: give back the one it had.
  ConsoleCodePageBefore = ::GetConsoleOutputCP();
  if (ConsoleCodePageBefore != 0 && ::SetConsoleOutputCP(CP_UTF8))
    std::atexit([] { ::SetConsoleOutputCP(ConsoleCodePageBefore); });

  // argv holds the arguments in the system's code page, which loses Czech letters.
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i)
    arguments.push_back(Utf8FromWide(wide[i]));
  ::LocalFree(wide);
  return arguments;
}
