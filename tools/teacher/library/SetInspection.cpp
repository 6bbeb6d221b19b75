#include "tools/teacher/library/SetInspection.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const fs::path PictureFolderName = "obr";

// Where names differ in case only, the file system decides whether they are one file:
// on Windows, or a FAT stick on Linux, the game opening "5.jpg" reads "5.JPG". The game
// asks for lower-case names only, so that is the one name to try.
bool GameOpens(const fs::path& folder, const fs::path& relative, const std::set<fs::path>& needed) {
  std::string lower = relative.string();
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::error_code unknown;
  return lower != relative.string() && needed.contains(fs::path(lower)) &&
         fs::equivalent(folder / lower, folder / relative, unknown);
}

// A teacher who adds a photograph for a seed that the catalogue gives a placeholder in
// that slot wonders why it never shows; listing such files answers that.
std::vector<std::string> FilesNoGameAsksFor(const fs::path& folder, const std::vector<TInspectedPicture>& pictures) {
  std::set<fs::path> needed;
  for (const TInspectedPicture& picture : pictures)
    needed.insert(fs::path(picture.Needed.Path).lexically_normal());

  std::vector<std::string> unused;
  std::vector<fs::path> listedIn{PictureFolderName}; // the folder listed at each depth
  std::error_code cannotList;
  for (fs::recursive_directory_iterator it(folder / PictureFolderName, cannotList), end; !cannotList && it != end;
       it.increment(cannotList)) {
    listedIn.resize(static_cast<std::size_t>(it.depth()) + 1);
    const fs::path relative = it->path().lexically_relative(folder).lexically_normal();
    // On Windows a name holding ':' (from a zip, or a disk written on Linux) reads as a
    // drive and a file on it, so the entry's path leaves the folder: no game opens it. It
    // is listed by the name it has and never looked into.
    if (relative.empty() || relative.has_root_name()) {
      it.disable_recursion_pending();
      unused.push_back(listedIn.back().string() + static_cast<char>(fs::path::preferred_separator) +
                       it->path().string());
      continue;
    }
    std::error_code unknown;
    if (it->is_directory(unknown))
      listedIn.push_back(relative);
    if (!it->is_regular_file(unknown))
      continue;
    if (!needed.contains(relative) && !GameOpens(folder, relative, needed))
      unused.push_back(relative.string());
  }
  std::sort(unused.begin(), unused.end());
  return unused;
}

// The game's paths use the host's separator.
std::string ParentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// A folder that may be looked at but not entered is of no more use to the game than none.
TEntry LookAtFolder(const fs::path& folder) {
  const TEntry entry = LookAt(folder);
  return entry.Kind == TEntryKind::Folder ? LookAt(folder / ".") : entry;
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

const TFolderProblem* TSetInspection::FolderProblemOf(const TInspectedPicture& picture) const {
  const std::string parent = ParentOf(picture.Needed.Path);
  for (const TFolderProblem& problem : SlotFolderProblems)
    if (problem.Path == parent)
      return &problem;
  return nullptr;
}

TSetInspection InspectPictureSet(const fs::path& folder) {
  TSetInspection set;
  set.Folder = folder;
  set.PictureFolder = LookAtFolder(folder / PictureFolderName);
  set.LooksLikePictureFolder = !set.HasPictureFolder() && HoldsSlotFolders(folder);
  std::vector<TNeededPicture> needed = PicturesAGameNeeds();
  if (set.HasPictureFolder()) {
    std::set<std::string> slotFolders;
    for (const TNeededPicture& picture : needed)
      slotFolders.insert(ParentOf(picture.Path));
    slotFolders.erase(PictureFolderName.string()); // the placeholders' own folder, looked at above
    for (const std::string& slotFolder : slotFolders) {
      const TEntry entry = LookAtFolder(folder / slotFolder);
      if (entry.Kind != TEntryKind::Folder)
        set.SlotFolderProblems.push_back({slotFolder, entry});
    }
  }
  for (TNeededPicture& picture : needed) {
    // A path shared by slots is shared by slots with the same box (slots 0 and 1).
    TFileInspection inspection = InspectPictureFile(folder, picture.Path, LargestBoxOfSlot(picture.Slots.front()));
    set.Pictures.push_back({std::move(picture), std::move(inspection)});
  }
  set.UnusedFiles = FilesNoGameAsksFor(folder, set.Pictures);
  return set;
}
