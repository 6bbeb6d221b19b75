#pragma once
// Tells when the files of the open set change on disk (another program, a copied file): the
// system's notices on obr and its four folders, and a look at the files' stamps twice a
// second for what the notices miss (a network share, a file rewritten in place).

#include "tools/teacher/editor/SetStamp.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <filesystem>

class TSetWatcher : public QObject {
  Q_OBJECT
public:
  explicit TSetWatcher(QObject* parent = nullptr);

  void Watch(const std::filesystem::path& setFolder);

signals:
  void Changed(const TSetStamp& now);

private:
  void WatchFolders();
  void CompareStamps();

  std::filesystem::path Folder;
  TSetStamp Last;
  QFileSystemWatcher Notices;
  QTimer Poll;
};
