#include "tools/teacher/editor/OpenedSet.h"

#include "tools/teacher/library/SampleSet.h"
#include "tools/teacher/library/TeachersSetFolder.h"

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
  std::error_code unknown;
  return sample && fs::equivalent(*sample, folder, unknown);
}

std::optional<TOpenedSet> SetToOpen(const std::optional<fs::path>& given) {
  if (given)
    return TOpenedSet{fs::absolute(*given), IsSampleSetFolder(*given)};
  std::error_code unknown;
  const fs::path teachers = TeachersSetFolder();
  if (!teachers.empty() && fs::is_directory(teachers / "obr", unknown))
    return TOpenedSet{teachers, false};
  if (const std::optional<fs::path> sample = SampleSetFolder())
    return TOpenedSet{*sample, true};
  return std::nullopt;
}
