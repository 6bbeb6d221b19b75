/*
 * Builds the candidate list from the account's folder, a share read from the configuration file,
 * the system's data folders and finally the sample set. Apart from comparing data folders with the
 * sample set, it does not check whether the folders exist; that is left to whoever chooses among
 * them.
 */
#include "tools/teacher/library/SetLocations.h"

#include "tools/teacher/library/TeachersSetFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const ConfigFile = "/etc/zrnovka.conf";
const char* const ShareKey = "SetFolder";

std::string Trimmed(const std::string& text) {
  // Dropping '\r' too lets a file with Windows line ends give a path without a stray character at
  // its end.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The first "SetFolder=PATH" line with an absolute path; "#" starts a comment line.
std::optional<fs::path> ConfiguredShare(const fs::path& file) {
  // A file that is missing or cannot be opened yields no lines, and so no share.
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    line = Trimmed(line);
    const auto equals = line.find('=');
    if (line.empty() || line[0] == '#' || equals == std::string::npos || Trimmed(line.substr(0, equals)) != ShareKey)
      continue;
    const std::string value = Trimmed(line.substr(equals + 1));
    // A relative or empty value does not end the search; a later line with an absolute path still
    // counts.
    if (!value.empty() && value[0] == '/')
      return fs::path(value);
  }
  return std::nullopt;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code unknown;
  // A folder that does not exist makes this false instead of throwing, so it stays in the list as
  // a candidate.
  return fs::equivalent(a, b, unknown);
}

} // namespace

std::vector<TSetCandidate> SetCandidates(const fs::path& sampleFolder) {
  std::vector<TSetCandidate> candidates{{TSetPlace::Own, TeachersSetFolder()}};

  const char* configOverride = std::getenv("ZRNOVKA_CONFIG");
  const fs::path config = configOverride && *configOverride ? configOverride : ConfigFile;
  if (const std::optional<fs::path> share = ConfiguredShare(config))
    candidates.push_back({TSetPlace::Share, *share, std::string(ShareKey) + " v " + config.string()});

  // Unset or empty means the default, and relative entries are ignored, as the XDG base
  // directory rules say. A package installed under /usr has its sample set in one of them.
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
  // "/a::/b" has 6 characters: it gives "/a", an empty entry that is skipped, then "/b", and start
  // becomes 7, which ends the loop.
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos)
      end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    // Leaving out the sample set's own folder keeps it from being chosen early as the PC's set,
    // with the wrong reason.
    if (!dir.empty() && dir[0] == '/' && !SameFolder(fs::path(dir) / "zrnovka", sampleFolder))
      candidates.push_back({TSetPlace::Pc, fs::path(dir) / "zrnovka"});
    start = end + 1;
  }

  candidates.push_back({TSetPlace::Sample, sampleFolder});
  return candidates;
}

fs::path PcSetFolder() { return "/usr/local/share/zrnovka"; }
