/*
 * Each request becomes a pool job that renders on a worker and posts its result to the loader's
 * own thread, where Ready is emitted.
 */
#include "tools/teacher/editor/ThumbnailLoader.h"

#include <QMetaObject>

TThumbnailLoader::TThumbnailLoader(QObject* parent) : QObject(parent) {
  qRegisterMetaType<TThumbnail>();
  Pool.setMaxThreadCount(QThread::idealThreadCount());
}

// No worker outlives the loader, so none posts to it once it is gone.
TThumbnailLoader::~TThumbnailLoader() {
  // Jobs not yet started are dropped first, so the wait is only for the running ones.
  Pool.clear();
  Pool.waitForDone();
}

void TThumbnailLoader::Request(quint64 ticket, const QString& path, const std::filesystem::path& file,
                               const TBoxView& box, double boxScale, double deviceRatio) {
  Pool.start([this, ticket, path, file, box, boxScale, deviceRatio] {
    TThumbnail thumbnail = RenderThumbnail(file, box, boxScale, deviceRatio);
    QMetaObject::invokeMethod(
        this, [this, ticket, path, thumbnail = std::move(thumbnail)] { emit Ready(ticket, path, thumbnail); },
        Qt::QueuedConnection);
  });
}

// Running jobs still end in Ready; dropped ones never do.
void TThumbnailLoader::CancelPending() { Pool.clear(); }
