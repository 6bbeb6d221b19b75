#pragma once
// The web (Qt's wasm platform in a browser): the browser hands the program its input only
// between handlers, each event stamped with when it was made, and the page around the
// canvas is told how much room the windows need.

#include "desktop/platforms/Platform.h"

class TWasmPlatform : public IPlatform {
public:
  // Loads the faces the page's files bring and starts watching the page's input.
  TWasmPlatform();

  std::optional<TInputTime> MarkInputQueuedUntilNow(QWidget& window) override;
  TInputTime InputTime(const QInputEvent& event) override;
  std::optional<QMargins> AskFrameExtents(QWidget& window) override;
  void Raise(QWidget& window) override;
  void RequestActivation(QWidget& window) override;
};
