#pragma once
// The frame an X window manager puts around a top-level window, known before the window
// is first shown, so that the window can be placed by its outer rectangle.

#include "desktop/platforms/X11Connection.h"

#include <QMargins>

#include <optional>

class QWidget;

class TX11FrameExtents {
public:
  explicit TX11FrameExtents(TX11Connection connection) : Connection_(connection) {}

  // Asks the window manager for the frame it will give the window (title bar and borders)
  // and waits briefly for the answer. None without a window manager or with one that does
  // not answer such a request.
  std::optional<QMargins> Ask(QWidget& window);

private:
  TX11Connection Connection_;
  // A window manager that let one request go unanswered will not answer the next either:
  // each later window is placed without asking rather than waiting again.
  bool LeftUnanswered_ = false;
};
