/*
 * Returns the first folder in candidate order where both placeholder names are regular files; one
 * of the two alone is not enough.
 */
#include "tools/teacher/library/SampleSet.h"

#include "tools/teacher/library/ProgramLocation.h"

#include <system_error>

namespace fs = std::filesystem;

std::vector<fs::path> DefaultSampleSets() {
  return InstalledFolderCandidates("obr", ZRNOVKA_INSTALLED_SAMPLE_SET, ZRNOVKA_SOURCE_SAMPLE_SET);
}

std::optional<fs::path> FindSampleSet(const std::vector<fs::path>& candidates) {
  std::error_code unknown;
  for (const fs::path& candidate : candidates) {
    // The candidate itself goes before its obr; a path that cannot be examined counts as not
    // holding them.
    for (const fs::path& folder : {candidate, candidate / "obr"})
      if (fs::is_regular_file(folder / Placeholder, unknown) && fs::is_regular_file(folder / Placeholder2, unknown))
        return folder;
  }
  return std::nullopt;
}
