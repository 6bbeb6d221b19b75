#pragma once
// Input that waited while the program was busy (a question's pictures loading) was meant
// for what the player saw then, not for what comes next, so it is dropped.

#include "desktop/input/HeldBackKeys.h"
#include "desktop/platforms/Platform.h"

#include <QObject>

#include <optional>

class QCoreApplication;
class QEvent;
class QWidget;

// The application owns one and asks it about every event.
class TStaleInput {
public:
  TStaleInput();

  // From now on, key and mouse events that the window system made before this call are
  // dropped when they come to be handled. How the platform finds where that input ends is
  // its own (desktop/platforms/Platform.h); where nothing queues input behind the program's
  // back (the tests' offscreen platform) nothing is dropped, nor while the program shows no
  // window.
  void DropQueuedUntilNow(QWidget& window);

  // Whether the event is key or mouse input made before the last such call. Called for
  // every event as it comes to be handled: it also follows the keys that an accessibility
  // bridge holds back and sends again later.
  bool IsStale(const QEvent& event);

  // Lets the keys that Qt's accessibility bridge holds back while a screen reader listens be
  // judged by when they were typed. Call at start, before the bridge can install itself.
  void FollowKeysHeldBackForScreenReaders(QCoreApplication& application);

private:
  // Behind the accessibility bridge's filter (it installs its own later, and the filter
  // installed last is asked first): it sees only the keys the bridge let through.
  class TKeysLetThrough : public QObject {
  public:
    explicit TKeysLetThrough(THeldBackKeys& keys) : Keys_(keys) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    THeldBackKeys& Keys_;
  };

  // The platform's time of the last mark: input made before it is stale.
  std::optional<TInputTime> StaleBefore_;
  // While a mark is under way, all input that comes to be handled was made before it.
  bool Marking_ = false;
  THeldBackKeys HeldBackKeys_;
  TKeysLetThrough KeysLetThrough_;
};
