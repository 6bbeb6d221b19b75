#pragma once
// Input that waited while the program was busy (a question's pictures loading) was meant
// for what the player saw then, not for what comes next, so it is dropped.

class QWidget;

// Drops every key and mouse event that reached the program before this call and is still
// waiting to be handled. On an X server a marker goes to the end of the server's event
// stream, and the key and pointer events ahead of it are dropped as they come in, in
// order; on other platforms (the tests' offscreen one) nothing is dropped.
void DropInputQueuedUntilNow(QWidget& window);
