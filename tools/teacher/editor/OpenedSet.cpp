#include "tools/teacher/editor/OpenedSet.h"

#include "tools/teacher/library/SampleSet.h"
#include "tools/teacher/library/SetLocations.h"

#include <system_error>

namespace fs = std::filesystem;

std::optional<fs::path> SampleSetFolder() {
  const std::optional<fs::path> obr = FindSampleSet(DefaultSampleSets());
  if (!obr)
    return std::nullopt;
  return obr->parent_path();
}

bool IsSampleSetFolder(const fs::path& folder) {
  const std::optional<fs::path> sample = SampleSetFolder();
  if (!sample)
    return false;
  // The same folder by another name: through a link, or with ".." in it. A folder's identity
  // and its canonical path are not always to be had (not under Wine); its spelling always is.
  std::error_code unknown, sampleUnknown, folderUnknown;
  if (fs::equivalent(*sample, folder, unknown))
    return true;
  const fs::path sampleSpelt = fs::weakly_canonical(*sample, sampleUnknown);
  const fs::path folderSpelt = fs::weakly_canonical(folder, folderUnknown);
  if (!sampleUnknown && !folderUnknown && sampleSpelt == folderSpelt)
    return true;
  // By the words alone, where neither says (Wine spells a canonical path its own way).
  const auto spelt = [](const fs::path& path) {
    std::error_code ignored;
    fs::path normal = fs::absolute(path, ignored).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
  };
  return spelt(*sample) == spelt(folder);
}

std::optional<TOpenedSet> SetToOpen(const std::optional<fs::path>& given) {
  if (given)
    return TOpenedSet{fs::absolute(*given), IsSampleSetFolder(*given)};
  // The launchers' own choice: the teacher's set, the school's share, the PC's set, the sample set.
  const std::optional<fs::path> sample = SampleSetFolder();
  const TSetChoice choice = ChooseSet(SetCandidates(sample.value_or(fs::path())));
  if (!choice.Folder.empty() && HoldsObrFolder(choice.Folder))
    return TOpenedSet{choice.Folder, IsSampleSetFolder(choice.Folder)};
  return std::nullopt;
}
