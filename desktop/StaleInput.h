#pragma once
// Input that waited while the program was busy (a question's pictures loading) was meant
// for what the player saw then, not for what comes next, so it is dropped.

class QCoreApplication;
class QEvent;
class QWidget;

// From now on, key and mouse events that the window system made before this call are
// dropped when they come to be handled. How the platform finds where that input ends is
// its own (desktop/Platform.h); where nothing queues input behind the program's back (the
// tests' offscreen platform) nothing is dropped, nor while the program shows no window.
void DropInputQueuedUntilNow(QWidget& window);

// Whether the event is key or mouse input made before the last such call. Called for
// every event as it comes to be handled: it also follows the keys that an accessibility
// bridge holds back and sends again later.
bool IsStaleInput(const QEvent& event);

// Lets the keys that Qt's accessibility bridge holds back while a screen reader listens be
// judged by when they were typed. Call at start, before the bridge can install itself.
void FollowKeysHeldBackForScreenReaders(QCoreApplication& application);
