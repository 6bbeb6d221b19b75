#pragma once
// The start of a console tool: its arguments as UTF-8, and its output shown as UTF-8, so
// Czech reads right in a Windows console too. On Windows a console opened for the tool alone
// (Explorer's, for a double-click or a folder dropped on it) would close with the last line
// unread: there the tool ends by waiting for Enter. The platform's part is
// ConsoleStartPosix.cpp or ConsoleStartWindows.cpp.

#include <string>
#include <vector>

// The arguments after the program's name.
std::vector<std::string> StartConsoleTool(int argc, char** argv);
