#include "tools/teacher/editor/SnapshotTaker.h"

#include <QMetaObject>

TSnapshotTaker::TSnapshotTaker(QObject* parent) : QObject(parent) { Pool.setMaxThreadCount(1); }

TSnapshotTaker::~TSnapshotTaker() { Pool.waitForDone(); }

void TSnapshotTaker::Take(const std::filesystem::path& setFolder) {
  Folder = setFolder;
  if (Running) {
    AskedAgain = true;
    return;
  }
  StartLook();
}

void TSnapshotTaker::StartLook() {
  Running = true;
  AskedAgain = false;
  Pool.start([this, folder = Folder] {
    TSetSnapshot snapshot = TakeSnapshot(folder);
    QMetaObject::invokeMethod(
        this,
        [this, folder, snapshot = std::move(snapshot)] {
          Running = false;
          // A look at a set since left is not shown; one older than the latest ask still is,
          // as it is newer than what the window shows.
          if (folder == Folder)
            emit Taken(snapshot);
          if (AskedAgain)
            StartLook();
        },
        Qt::QueuedConnection);
  });
}
