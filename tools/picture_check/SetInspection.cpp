#include "SetInspection.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const fs::path PictureFolderName = "obr";

// A teacher who adds a photograph for a seed that the catalogue gives a placeholder in
// that slot wonders why it never shows; listing such files answers that.
std::vector<std::string> FilesNoGameAsksFor(const fs::path& folder, const std::vector<TInspectedPicture>& pictures) {
  std::set<fs::path> needed;
  for (const TInspectedPicture& picture : pictures)
    needed.insert(fs::path(picture.Needed.Path).lexically_normal());

  std::vector<std::string> unused;
  std::error_code cannotList;
  for (fs::recursive_directory_iterator it(folder / PictureFolderName, cannotList), end; !cannotList && it != end;
       it.increment(cannotList)) {
    std::error_code unknown;
    if (!it->is_regular_file(unknown))
      continue;
    const fs::path relative = it->path().lexically_relative(folder).lexically_normal();
    if (!needed.contains(relative))
      unused.push_back(relative.string());
  }
  std::sort(unused.begin(), unused.end());
  return unused;
}

bool HoldsSlotFolders(const fs::path& folder) {
  std::error_code unknown;
  return fs::is_directory(folder / "0", unknown) && fs::is_directory(folder / "3", unknown);
}

} // namespace

bool TSetInspection::EveryPictureLoads() const {
  return std::all_of(Pictures.begin(), Pictures.end(),
                     [](const TInspectedPicture& picture) { return picture.Inspection.CanBeLoaded(); });
}

TSetInspection InspectPictureSet(const fs::path& folder) {
  TSetInspection set;
  set.Folder = folder;
  std::error_code unknown;
  set.HasPictureFolder = fs::is_directory(folder / PictureFolderName, unknown);
  set.LooksLikePictureFolder = !set.HasPictureFolder && HoldsSlotFolders(folder);
  for (TNeededPicture& needed : PicturesAGameNeeds()) {
    // A path shared by slots is shared by slots with the same box (slots 0 and 1).
    TFileInspection inspection = InspectPictureFile(folder / needed.Path, LargestBoxOfSlot(needed.Slots.front()));
    set.Pictures.push_back({std::move(needed), std::move(inspection)});
  }
  set.UnusedFiles = FilesNoGameAsksFor(folder, set.Pictures);
  return set;
}
