#pragma once
// Keeps the program's windows in shared memory under Wayland, the way they are drawn.
// Qt 6.4 loads its EGL client buffer integration for the first window with a title bar of
// its own (it asks the integration whether it may draw one), and with it the whole OpenGL
// stack: about 50 MiB and 20 ms that a program drawing only with the processor never uses.
// The integration named here lets Qt draw its title bars into shared memory and offers no
// OpenGL. Naming none instead (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none) costs the title
// bar, with its close button, on compositors that leave it to the program, and warns twice.

// Before the application connects: Qt reads the choice then. A choice of another integration
// made in the environment stands, and a Qt other than 6.4, whose interface this was not built for, is
// left to its own choice.
void KeepWaylandWindowsInSharedMemory();
