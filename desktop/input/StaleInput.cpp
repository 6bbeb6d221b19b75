#include "desktop/input/StaleInput.h"

#include "desktop/platforms/ServerTime.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QInputEvent>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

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

TStaleInput::TStaleInput() : KeysLetThrough_(HeldBackKeys_) {}

bool TStaleInput::TKeysLetThrough::eventFilter(QObject*, QEvent* event) {
  if (event->spontaneous())
    Keys_.LetThrough(*event);
  return false;
}

void TStaleInput::DropQueuedUntilNow(QWidget& window) {
  // Before the first window is shown (seed 0's pictures, loaded at start) none can be
  // waiting, and the window system is not asked: a round trip, and on X11 a native window.
  if (!AnyWindowShown())
    return;
  Marking_ = true;
  const std::optional<TInputTime> now = CurrentPlatform().MarkInputQueuedUntilNow(window);
  Marking_ = false;
  if (now)
    StaleBefore_ = now;
}

bool TStaleInput::IsStale(const QEvent& event) {
  if (!IsInput(event.type()))
    return false;
  if (Marking_)
    return true;
  std::optional<TInputTime> made;
  if (event.spontaneous()) {
    made = CurrentPlatform().InputTime(static_cast<const QInputEvent&>(event));
    if (IsKey(event.type()) && QAccessible::isActive())
      HeldBackKeys_.Came(static_cast<const QKeyEvent&>(event), *made);
  } else if (IsKey(event.type())) {
    made = HeldBackKeys_.OriginalTime(static_cast<const QKeyEvent&>(event));
  }
  return StaleBefore_ && made && IsServerTimeBefore(*made, *StaleBefore_);
}

void TStaleInput::FollowKeysHeldBackForScreenReaders(QCoreApplication& application) {
  application.installEventFilter(&KeysLetThrough_);
}
