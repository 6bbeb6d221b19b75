#pragma once
// Where the input an X server queued for the program ends: the server is asked for its
// time (a property change on the window, whose notice carries the time), and the input
// it stamped earlier is what was queued before.

#include "desktop/platforms/X11Connection.h"

#include <memory>
#include <optional>

class QWidget;

class TX11InputMark {
public:
  explicit TX11InputMark(TX11Connection connection);
  ~TX11InputMark();

  // The server time at which the server handled the request, if it answered in time.
  // Meanwhile only the window system's other events are handled; the input stays queued.
  std::optional<unsigned long> AskServerTime(QWidget& window);

private:
  class TMarkWatcher;
  TX11Connection Connection_;
  // Installed on first use, for the platform's life.
  std::unique_ptr<TMarkWatcher> Watcher_;
};
