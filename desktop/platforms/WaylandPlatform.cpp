#include "desktop/platforms/WaylandPlatform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The round trip takes about a millisecond; a compositor that does not answer in this
// time leaves the input alone.
constexpr int MarkWaitMs = 500;

wl_display* DisplayOfApplication() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  return native != nullptr ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

// Runs in the main thread, as Qt dispatches the connection's events in order. Every input
// event the compositor sent before this answer has been dispatched: Qt has put it in its
// queue of window system events, where user input waits while the mark is under way. It
// is handed over now, while it counts as stale, and input dispatched after the answer is not.
void Answered(void* answered, wl_callback*, uint32_t) {
  QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::AllEvents);
  *static_cast<bool*>(answered) = true;
}

const wl_callback_listener AnswerListener{Answered};

} // namespace

std::optional<TInputTime> TWaylandPlatform::MarkInputQueuedUntilNow(QWidget&) {
  wl_display* display = DisplayOfApplication();
  if (display == nullptr)
    return std::nullopt;
  bool answered = false;
  wl_callback* sync = wl_display_sync(display);
  wl_callback_add_listener(sync, &AnswerListener, &answered);
  wl_display_flush(display);
  const QDeadlineTimer deadline(MarkWaitMs);
  while (!answered && !deadline.hasExpired())
    QCoreApplication::processEvents(
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::WaitForMoreEvents, 10);
  // A late answer goes to a destroyed proxy, which ignores it.
  wl_callback_destroy(sync);
  if (!answered)
    return std::nullopt;
  return Arrived_;
}

TInputTime TWaylandPlatform::InputTime(const QInputEvent&) { return Arrived_++; }

std::optional<QMargins> TWaylandPlatform::AskFrameExtents(QWidget&) { return std::nullopt; }

// Qt 6.4's Wayland client can wait forever at exit: tearing down the connection waits for
// its event thread, which may be waiting for a read that will never come (seen about once in
// six closes on a loaded machine). The program keeps nothing that needs tearing down, so
// the process ends as soon as the windows are gone. No leak check runs then (one run this
// early takes Qt's and fontconfig's live caches for leaks); the same code's leaks are looked
// for where it runs on X11.
void TWaylandPlatform::EndOfEventLoop(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}
