#include "StaleInput.h"

#include "HeldBackKeys.h"
#include "Platform.h"
#include "ServerTime.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QInputEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// The platform's time of the last mark: input made before it is stale.
std::optional<TInputTime> StaleBefore;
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

// Input waits only for a window on the screen.
bool AnyWindowShown() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); });
}

} // namespace

void DropInputQueuedUntilNow(QWidget& window) {
  // Before the first window is shown (seed 0's pictures, loaded at start) none can be
  // waiting, and the window system is not asked: a round trip, and on X11 a native window.
  if (!AnyWindowShown())
    return;
  Marking = true;
  const std::optional<TInputTime> now = CurrentPlatform().MarkInputQueuedUntilNow(window);
  Marking = false;
  if (now)
    StaleBefore = now;
}

bool IsStaleInput(const QEvent& event) {
  if (!IsInput(event.type()))
    return false;
  if (Marking)
    return true;
  std::optional<TInputTime> made;
  if (event.spontaneous()) {
    made = CurrentPlatform().InputTime(static_cast<const QInputEvent&>(event));
    if (IsKey(event.type()) && QAccessible::isActive())
      HeldBackKeys.Came(static_cast<const QKeyEvent&>(event), *made);
  } else if (IsKey(event.type())) {
    made = HeldBackKeys.OriginalTime(static_cast<const QKeyEvent&>(event));
  }
  return StaleBefore && made && IsServerTimeBefore(*made, *StaleBefore);
}

void FollowKeysHeldBackForScreenReaders(QCoreApplication& application) {
  static TKeysLetThrough watcher;
  application.installEventFilter(&watcher);
}
