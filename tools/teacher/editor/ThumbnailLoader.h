#pragma once
// Thumbnails decoded on worker threads, all cores, and handed back one by one as they are
// ready, so the table fills in while the window goes on answering.

#include "tools/teacher/editor/ThumbnailRendering.h"

#include <QObject>
#include <QThreadPool>

#include <filesystem>

class TThumbnailLoader : public QObject {
  Q_OBJECT
public:
  explicit TThumbnailLoader(QObject* parent = nullptr);
  ~TThumbnailLoader() override;

  // ticket comes back with the thumbnail, so that a caller can drop answers it no longer
  // wants (another look, a file changed since).
  void Request(quint64 ticket, const QString& path, const std::filesystem::path& file, const TBoxView& box,
               double boxScale, double deviceRatio);
  // Drops the requests no worker has started yet.
  void CancelPending();

signals:
  void Ready(quint64 ticket, const QString& path, const TThumbnail& thumbnail);

private:
  QThreadPool Pool;
};
