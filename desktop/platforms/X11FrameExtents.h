#pragma once
// The frame an X window manager puts around a top-level window, known before the window
// is first shown, so that the window can be placed by its outer rectangle.

#include <QMargins>

#include <optional>

class QWidget;
class TX11Connection;

// Asks the window manager for the frame it will give the window (title bar and borders)
// and waits briefly for the answer. None without a window manager or with one that does
// not answer such a request.
std::optional<QMargins> AskX11FrameExtents(TX11Connection& connection, QWidget& window);
