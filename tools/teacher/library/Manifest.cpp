#include "tools/teacher/library/Manifest.h"

#include "core/Utf8Path.h"

#include <fstream>
#include <stdexcept>

namespace {

constexpr const char* const Heading = "# Soubory, které vytvořil zrnovka-prepare; --update přepíše jen tyto.";

} // namespace

std::set<std::string> ReadManifest(const std::filesystem::path& outputFolder) {
  std::set<std::string> made;
  std::ifstream in(outputFolder / ManifestName);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#')
      made.insert(line);
  return made;
}

void WriteManifest(const std::filesystem::path& outputFolder, const std::set<std::string>& madeFiles) {
  const std::filesystem::path path = outputFolder / ManifestName;
  std::ofstream out(path, std::ios::trunc);
  out << Heading << '\n';
  for (const std::string& file : madeFiles)
    out << file << '\n';
  if (!out.flush())
    throw std::runtime_error("Nelze zapsat " + Utf8FromPath(path));
}
