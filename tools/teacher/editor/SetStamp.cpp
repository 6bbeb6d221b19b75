/*
 * Collects the stamps by which two looks at a set are compared. Every path asked for gets an
 * entry, even one that does not exist, so a file made or removed shows as a changed stamp.
 */
#include "tools/teacher/editor/SetStamp.h"

#include "tools/teacher/editor/CellPlace.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

TFileStamp StampOf(const fs::path& path) {
  std::error_code error;
  // Not followed into: a link's own change is enough, and a pipe is never opened.
  const fs::file_status status = fs::symlink_status(path, error);
  TFileStamp stamp{static_cast<int>(status.type())};
  // Folders, links and missing files keep the size 0.
  if (fs::is_regular_file(status))
    stamp.Size = fs::file_size(path, error);
  const fs::file_time_type time = fs::last_write_time(path, error);
  // The call above clears error when it succeeds, so an earlier failure does not count here; if it
  // fails, Changed stays 0.
  if (!error)
    stamp.Changed = static_cast<std::int64_t>(time.time_since_epoch().count());
  return stamp;
}

} // namespace

TSetStamp StampOfSet(const fs::path& setFolder) {
  TSetStamp stamp;
  for (const char* folder : {"obr", "obr/0", "obr/1", "obr/2", "obr/3"})
    stamp[folder] = StampOf(setFolder / folder);
  for (const TShownFile& file : FilesTheTableShows())
    stamp[file.Path] = StampOf(setFolder / file.Path);
  return stamp;
}
