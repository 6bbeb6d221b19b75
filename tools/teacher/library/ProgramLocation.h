#pragma once
// Where the running program's own file is, to find what is installed beside it. The
// platform's part is ProgramLocationPosix.cpp or ProgramLocationWindows.cpp.

#include <filesystem>
#include <optional>

std::optional<std::filesystem::path> RunningProgramFile();
