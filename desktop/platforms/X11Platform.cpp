/*
 * Passes each question to the helper that asks the X server, and gives marks and event stamps as
 * the same type, so that they can be compared.
 */
#include "desktop/platforms/X11Platform.h"

#include <QInputEvent>

std::optional<TInputTime> TX11Platform::MarkInputQueuedUntilNow(QWidget& window) {
  if (const std::optional<unsigned long> now = InputMark_.AskServerTime(window))
    return static_cast<TInputTime>(*now);
  return std::nullopt;
}

// Qt hands on the server's time stamp as the event's.
TInputTime TX11Platform::InputTime(const QInputEvent& event) { return static_cast<TInputTime>(event.timestamp()); }

std::optional<QMargins> TX11Platform::AskFrameExtents(QWidget& window) { return FrameExtents_.Ask(window); }
