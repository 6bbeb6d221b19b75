#include "StaleInput.h"

#include "HeldBackKeys.h"
#include "ServerTime.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QInputEvent>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr char MarkName[] = "_ZRNOVKA_INPUT_MARK";
// The round trip takes well under a millisecond; a server that does not answer in this
// time leaves the input alone.
constexpr int MarkWaitMs = 500;

// Server time of the last mark: input made before it is stale.
std::optional<unsigned long> StaleBefore;
// While a mark is under way, all input that comes to be handled was made before it.
bool Marking = false;

THeldBackKeys HeldBackKeys;

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

// Behind the accessibility bridge's filter (it installs its own later, and the filter
// installed last is asked first): it sees only the keys the bridge let through.
class TKeysLetThrough : public QObject {
protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->spontaneous())
      HeldBackKeys.LetThrough(*event);
    return false;
  }
};

class TMarkWatcher : public QAbstractNativeEventFilter {
public:
  explicit TMarkWatcher(xcb_connection_t* connection) : Connection_(connection) {
    const auto atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(MarkName), MarkName), nullptr);
    if (atom != nullptr) {
      MarkAtom_ = atom->atom;
      std::free(atom);
    }
  }

  // Returns the server time at which the server handled the mark, if it answered.
  std::optional<unsigned long> Mark(xcb_window_t window) {
    if (MarkAtom_ == XCB_NONE)
      return std::nullopt;
    Seen_.reset();
    xcb_change_property(Connection_, XCB_PROP_MODE_APPEND, window, MarkAtom_, XCB_ATOM_INTEGER, 8, 0, nullptr);
    xcb_flush(Connection_);
    // Only the window system's other events are handled meanwhile: the input stays queued.
    const QDeadlineTimer deadline(MarkWaitMs);
    while (!Seen_ && !deadline.hasExpired())
      QCoreApplication::processEvents(
          QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::WaitForMoreEvents, 10);
    return Seen_;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t")
      return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
      return false;
    const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notice->atom != MarkAtom_)
      return false;
    Seen_ = notice->time;
    return true;
  }

private:
  xcb_connection_t* Connection_;
  xcb_atom_t MarkAtom_ = XCB_NONE;
  std::optional<unsigned long> Seen_;
};

bool IsInput(QEvent::Type type) {
  switch (type) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::ShortcutOverride:
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::Wheel: return true;
  default: return false;
  }
}

} // namespace

void DropInputQueuedUntilNow(QWidget& window) {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr)
    return;
  // One watcher for the program's life, installed on first use.
  static TMarkWatcher* watcher = [x11] {
    auto* made = new TMarkWatcher(x11->connection());
    qGuiApp->installNativeEventFilter(made);
    return made;
  }();
  Marking = true;
  const std::optional<unsigned long> now = watcher->Mark(static_cast<xcb_window_t>(window.window()->winId()));
  Marking = false;
  if (now)
    StaleBefore = now;
}

bool IsStaleInput(const QEvent& event) {
  if (!IsInput(event.type()))
    return false;
  if (Marking)
    return true;
  std::optional<unsigned long> made;
  if (event.spontaneous()) {
    made = static_cast<const QInputEvent&>(event).timestamp();
    if (IsKey(event.type()) && QAccessible::isActive())
      HeldBackKeys.Came(static_cast<const QKeyEvent&>(event));
  } else if (IsKey(event.type())) {
    made = HeldBackKeys.OriginalTime(static_cast<const QKeyEvent&>(event));
  }
  return StaleBefore && made && IsServerTimeBefore(*made, *StaleBefore);
}

void FollowKeysHeldBackForScreenReaders(QCoreApplication& application) {
  static TKeysLetThrough watcher;
  application.installEventFilter(&watcher);
}
