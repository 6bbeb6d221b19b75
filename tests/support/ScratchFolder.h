#pragma once
// A folder of its own for each test that writes files, and picture paths as the host spells them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// "obr/0/7.jpg" with the host's directory separator.
std::string HostPath(std::string slashPath);

// A fresh folder under the system's temporary folder, made the working directory while
// it exists (the picture set's paths are relative to it), removed afterwards.
class TScratchFolder {
public:
  TScratchFolder();
  ~TScratchFolder();
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return Folder; }
  // Writes bytes to a path relative to the folder, making its folders.
  void Write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const;
  void Remove(const std::string& relativePath) const;

private:
  std::filesystem::path Folder;
  std::filesystem::path PreviousWorkingDirectory;
};
