#pragma once
// Activation arrives as an event, as from a real window system; tests and measuring
// harnesses that drive the program from code wait for it before the next step.

class QWidget;

// Runs the event loop until the window is the application's active window, at most 5 s.
// Not qWaitForWindowActive: a window counts as active there while a window transient
// for it is, before its own activation has arrived.
bool WaitActive(const QWidget& window);
