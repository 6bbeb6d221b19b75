#include "WindowsPlatform.h"

#include <QInputEvent>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <shobjidl.h>

// Input made before now is in the thread's message queue already, stamped with the time it
// was made (GetMessageTime), on the clock GetTickCount reads; it wraps after 49.7 days,
// which the comparison of the times allows for.
std::optional<TInputTime> TWindowsPlatform::MarkInputQueuedUntilNow(QWidget&) {
  return static_cast<TInputTime>(::GetTickCount());
}

// Qt stamps the key and mouse events it makes from a message with the message's time.
TInputTime TWindowsPlatform::InputTime(const QInputEvent& event) { return static_cast<TInputTime>(event.timestamp()); }

std::optional<QMargins> TWindowsPlatform::AskFrameExtents(QWidget& window) {
  window.winId(); // Windows gives the native window its frame when it is made
  if (const QWindow* native = window.windowHandle())
    return native->frameMargins();
  return std::nullopt;
}

// The application user model id groups the program's windows on the taskbar with its
// Start-menu entry, whatever started it.
void TWindowsPlatform::IdentifyProgram(const QString& entry) {
  IPlatform::IdentifyProgram(entry);
  ::SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<const wchar_t*>(entry.utf16()));
}
