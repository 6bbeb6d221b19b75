#pragma once
// A Wayland compositor: it stamps input with a clock the program cannot read, so the end
// of the input queued before a moment is found by a round trip to the compositor, and
// the clock the queued input is judged by is the order in which input reaches the program.
// The compositor places windows itself and tells no frame in advance.

#include "desktop/platforms/Platform.h"

class TWaylandPlatform : public IPlatform {
public:
  std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) override;
  TInputTime InputTime(const QInputEvent& event) override;
  std::optional<QMargins> AskFrameExtents(QWidget& window) override;
  [[noreturn]] void EndOfEventLoop(int code) override;

private:
  // Input events that have come to be handled so far.
  TInputTime Arrived_ = 0;
};
