#pragma once
// Looks at the set on a worker thread whenever asked; asks made while it looks are gathered
// into one more look afterwards, so the latest state always comes last.

#include "tools/teacher/editor/SetSnapshot.h"

#include <QObject>
#include <QThreadPool>

#include <filesystem>

class TSnapshotTaker : public QObject {
  Q_OBJECT
public:
  explicit TSnapshotTaker(QObject* parent = nullptr);
  ~TSnapshotTaker() override;

  void Take(const std::filesystem::path& setFolder);
  bool Busy() const { return Running; }

signals:
  void Taken(const TSetSnapshot& snapshot);

private:
  void StartLook();

  QThreadPool Pool;
  std::filesystem::path Folder;
  bool Running = false;
  bool AskedAgain = false;
};
