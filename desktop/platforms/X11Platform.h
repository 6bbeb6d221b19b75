#pragma once
// An X server: input carries the server's time, and the window manager tells a window's
// frame before the window is shown.

#include "desktop/platforms/Platform.h"
#include "desktop/platforms/X11Connection.h"
#include "desktop/platforms/X11FrameExtents.h"
#include "desktop/platforms/X11InputMark.h"

class TX11Platform : public IPlatform {
public:
  explicit TX11Platform(TX11Connection connection) : InputMark_(connection), FrameExtents_(connection) {}
  std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) override;
  TInputTime InputTime(const QInputEvent& event) override;
  std::optional<QMargins> AskFrameExtents(QWidget& window) override;

private:
  TX11InputMark InputMark_;
  TX11FrameExtents FrameExtents_;
};
