#include "tests/support/FolderSnapshot.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder))
    return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
      // As UTF-8 text: the narrow form is the system's code page on Windows, which cannot hold Czech names.
      const std::u8string name = fs::relative(entry.path(), folder).generic_u8string();
      files[std::string(name.begin(), name.end())] = std::string(bytes.begin(), bytes.end());
    }
  return files;
}
