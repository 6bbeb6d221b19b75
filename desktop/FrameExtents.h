#pragma once
// The frame a window manager puts around a top-level window, known before the window
// is first shown, so that the window can be placed by its outer rectangle.

#include <QMargins>

#include <optional>

class QWidget;

// Asks the window manager for the frame it will give the window (title bar and borders)
// and waits briefly for the answer. None without an X server, without a window manager
// or with one that does not answer such a request; once a request went unanswered, none
// at once for every later window.
std::optional<QMargins> AskFrameExtents(QWidget& window);
