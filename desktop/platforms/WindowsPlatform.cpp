#include "desktop/platforms/WindowsPlatform.h"

#include "desktop/platforms/ServerTime.h"

#include <QCoreApplication>
#include <QInputEvent>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <shobjidl.h>

#include <utility>

namespace {

// Keyboard, mouse and pointer messages.
constexpr std::pair<UINT, UINT> InputMessages[] = {
    {WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_POINTERUPDATE, WM_POINTERHWHEEL}};

} // namespace

// Qt 6.4 stamps input with its own clock when it takes the message, not with the time the
// message was made, so input is told stale here, not by its stamp: the input messages made
// until now still wait in the thread's queue and are removed; what Qt took from the queue
// before and has not handed out yet is handed out now, while marking, which drops it.
// Nothing is left to compare later.
std::optional<TInputTime> TWindowsPlatform::MarkInputQueuedUntilNow(QWidget&) {
  const DWORD now = ::GetTickCount();
  MSG message;
  for (const auto& [first, last] : InputMessages)
    while (::PeekMessageW(&message, nullptr, first, last, PM_NOREMOVE) && !IsServerTimeBefore(now, message.time))
      ::PeekMessageW(&message, nullptr, first, last, PM_REMOVE);
  QCoreApplication::processEvents();
  return std::nullopt;
}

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
