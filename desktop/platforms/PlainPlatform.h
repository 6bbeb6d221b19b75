#pragma once
// A platform with no window system behind it (Qt's offscreen and minimal ones, used by
// the tests): nothing is queued behind the program's back and no frame is drawn.

#include "desktop/platforms/Platform.h"

class TPlainPlatform : public IPlatform {
public:
  std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) override;
  TInputTime InputTime(const QInputEvent& event) override;
  std::optional<QMargins> AskFrameExtents(QWidget& window) override;
  // Nothing is stacked, and Qt's offscreen platform warns when asked.
  void Raise(QWidget& window) override;
};
