#pragma once
// An X server: input carries the server's time, and the window manager tells a window's
// frame before the window is shown.

#include "desktop/platforms/Platform.h"

class TX11Connection;

class TX11Platform : public IPlatform {
public:
  explicit TX11Platform(TX11Connection& connection) : Connection_(connection) {}
  std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) override;
  TInputTime InputTime(const QInputEvent& event) override;
  std::optional<QMargins> AskFrameExtents(QWidget& window) override;

private:
  TX11Connection& Connection_;
};
