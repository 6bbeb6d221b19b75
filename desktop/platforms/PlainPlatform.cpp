/*
 * Answers with no mark and no frame, and leaves window stacking alone.
 */
#include "desktop/platforms/PlainPlatform.h"

#include <QInputEvent>

std::optional<TInputTime> TPlainPlatform::MarkInputQueuedUntilNow(QWidget&) { return std::nullopt; }

// The cast keeps the low 32 bits of Qt's 64-bit timestamp.
TInputTime TPlainPlatform::InputTime(const QInputEvent& event) { return static_cast<TInputTime>(event.timestamp()); }

std::optional<QMargins> TPlainPlatform::AskFrameExtents(QWidget&) { return std::nullopt; }

void TPlainPlatform::Raise(QWidget&) {}
