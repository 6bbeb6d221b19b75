/*
 * Keeps the list as plain text: a heading that starts with '#', then one path a line. ReadManifest
 * skips the heading and gathers the paths into a set; ManifestText gives the same text for the
 * same set, because std::set is sorted.
 */
#include "tools/teacher/library/Manifest.h"

#include "jpegkit/AtomicFile.h"

#include <fstream>

namespace {

constexpr const char* const Heading = "# Soubory, které vytvořil zrnovka-prepare; --update přepíše jen tyto.";

} // namespace

std::set<std::string> ReadManifest(const std::filesystem::path& outputFolder) {
  std::set<std::string> made;
  std::ifstream in(outputFolder / ManifestName);
  // A list that does not exist leaves the stream failed, so the loop does not run and the set
  // stays empty.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#')
      made.insert(line);
  return made;
}

std::string ManifestText(const std::set<std::string>& madeFiles) {
  std::string text = std::string(Heading) + '\n';
  for (const std::string& file : madeFiles)
    text += file + '\n';
  return text;
}

void WriteManifest(const std::filesystem::path& outputFolder, const std::set<std::string>& madeFiles) {
  const std::string text = ManifestText(madeFiles);
  const std::filesystem::path path = outputFolder / ManifestName;
  const TWriteOutcome outcome =
      WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (!outcome.Succeeded())
    throw TWriteFailure(path, outcome);
}
