/*
 * Gives a test its own working directory: the constructor remembers the current one before moving
 * into the new folder, and the destructor goes back before deleting it.
 */
#include "tests/support/ScratchFolder.h"

#include "jpegkit/JpegWriter.h"

#include <algorithm>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

std::string HostPath(std::string slashPath) {
  std::replace(slashPath.begin(), slashPath.end(), '/', static_cast<char>(fs::path::preferred_separator));
  return slashPath;
}

TScratchFolder::TScratchFolder() : PreviousWorkingDirectory(fs::current_path()) {
  // ctest runs test processes side by side: each needs a folder of its own.
  Folder = fs::temp_directory_path() / ("zrnovka-pictures-" + std::to_string(std::random_device{}()));
  // Clears whatever an earlier run left under the same random number.
  fs::remove_all(Folder);
  fs::create_directories(Folder);
  fs::current_path(Folder);
}

TScratchFolder::~TScratchFolder() {
  std::error_code ignored;
  // Windows refuses to delete a process's working directory, so leave it first. The error codes
  // keep failures from throwing out of the destructor.
  fs::current_path(PreviousWorkingDirectory, ignored);
  fs::remove_all(Folder, ignored);
}

void TScratchFolder::Write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const {
  const fs::path path = Folder / relativePath;
  fs::create_directories(path.parent_path());
  WriteFileBytes(path, bytes);
}

void TScratchFolder::Remove(const std::string& relativePath) const { fs::remove(Folder / relativePath); }
