#pragma once
// Windows: input made before a moment still waits in the thread's message queue, stamped
// with the time it was made, and the frame of a window is known as soon as its native
// window exists.

#include "desktop/platforms/Platform.h"

class TWindowsPlatform : public IPlatform {
public:
  std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) override;
  TInputTime InputTime(const QInputEvent& event) override;
  std::optional<QMargins> AskFrameExtents(QWidget& window) override;
  void IdentifyProgram(const QString& entry) override;
};
