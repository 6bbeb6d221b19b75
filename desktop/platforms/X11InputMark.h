#pragma once
// Where the input an X server queued for the program ends: the server is asked for its
// time (a property change on the window, whose notice carries the time), and the input
// it stamped earlier is what was queued before.

#include <optional>

class QWidget;
class TX11Connection;

// The server time at which the server handled the request, if it answered in time.
// Meanwhile only the window system's other events are handled; the input stays queued.
std::optional<unsigned long> AskX11ServerTime(TX11Connection& connection, QWidget& window);
