#pragma once
// Where the running program's own file is, to find what is installed beside it. The
// platform's part is ProgramLocationPosix.cpp or ProgramLocationWindows.cpp.

#include <filesystem>
#include <optional>
#include <vector>

std::optional<std::filesystem::path> RunningProgramFile();

// Where a folder installed with the programs would be beside this one: <prefix>/share/zrnovka/
// name next to <prefix>/bin, then name in the program's own folder, as Windows has it.
inline std::vector<std::filesystem::path> InstalledBesideProgram(const std::filesystem::path& name) {
  std::vector<std::filesystem::path> folders;
  if (const std::optional<std::filesystem::path> program = RunningProgramFile()) {
    folders.push_back(program->parent_path().parent_path() / "share" / "zrnovka" / name);
    folders.push_back(program->parent_path() / name);
  }
  return folders;
}

// Where to look for such a folder, in order: beside the program, where the build installs
// it, and where it is in the source tree (a program run from its build folder).
inline std::vector<std::filesystem::path> InstalledFolderCandidates(const std::filesystem::path& name,
                                                                    const std::filesystem::path& installed,
                                                                    const std::filesystem::path& inSourceTree) {
  std::vector<std::filesystem::path> folders = InstalledBesideProgram(name);
  folders.push_back(installed);
  folders.push_back(inSourceTree);
  return folders;
}
