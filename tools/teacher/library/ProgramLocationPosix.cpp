/*
 * Finds the program's own file through the link /proc/self/exe, and gives nothing when that link
 * cannot be read.
 */
#include "tools/teacher/library/ProgramLocation.h"

#include <system_error>

std::optional<std::filesystem::path> RunningProgramFile() {
  std::error_code unknown;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown)
    return std::nullopt;
  return program;
}
