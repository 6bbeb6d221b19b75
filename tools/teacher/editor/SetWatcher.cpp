/*
 * Notices and the timer all lead to CompareStamps, which emits Changed only if the stamp differs
 * from Last, so several notices about one change give one signal. Nothing is polled until Watch
 * has set the folder and the first stamp.
 */
#include "tools/teacher/editor/SetWatcher.h"

#include "core/Utf8Path.h"

namespace {

constexpr int PollMilliseconds = 500;

} // namespace

TSetWatcher::TSetWatcher(QObject* parent) : QObject(parent) {
  connect(&Notices, &QFileSystemWatcher::directoryChanged, this, &TSetWatcher::CompareStamps);
  connect(&Notices, &QFileSystemWatcher::fileChanged, this, &TSetWatcher::CompareStamps);
  connect(&Poll, &QTimer::timeout, this, &TSetWatcher::CompareStamps);
  Poll.setInterval(PollMilliseconds);
}

void TSetWatcher::Watch(const std::filesystem::path& setFolder) {
  Folder = setFolder;
  // The state to compare with: what is already there at this moment is not reported as a change.
  Last = StampOfSet(Folder);
  WatchFolders();
  Poll.start();
}

// Folders made since (obr/2 created by a copy) are watched from then on.
void TSetWatcher::WatchFolders() {
  // Qt warns about an empty list, which is what the first call would pass.
  if (!Notices.directories().isEmpty())
    Notices.removePaths(Notices.directories());
  QStringList folders{QString::fromStdString(Utf8FromPath(Folder))};
  for (const char* folder : {"obr", "obr/0", "obr/1", "obr/2", "obr/3"}) {
    std::error_code unknown;
    if (std::filesystem::is_directory(Folder / folder, unknown))
      folders << QString::fromStdString(Utf8FromPath(Folder / folder));
  }
  Notices.addPaths(folders);
}

void TSetWatcher::CompareStamps() {
  TSetStamp now = StampOfSet(Folder);
  if (now == Last)
    return;
  // Replaced before the signal goes out, so the same change is not reported twice.
  Last = std::move(now);
  WatchFolders();
  emit Changed(Last);
}
