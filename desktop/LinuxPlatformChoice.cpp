/*
 * Picks the window-system backend by what Qt actually runs on: an X11 connection first, then a
 * Wayland platform name, else the plain fallback.
 */
#include "PlainPlatform.h"
#include "WaylandPlatform.h"
#include "WaylandSharedMemory.h"
#include "X11Connection.h"
#include "X11Platform.h"

#include <QGuiApplication>

#include <memory>

namespace {

std::unique_ptr<IPlatform> ChoosePlatform() {
  if (TX11Connection* connection = TX11Connection::OfApplication())
    return std::make_unique<TX11Platform>(*connection);
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return std::make_unique<TWaylandPlatform>();
  return std::make_unique<TPlainPlatform>();
}

} // namespace

void PrepareWindowSystemClients() { KeepWaylandWindowsInSharedMemory(); }

// The choice is made on the first call, so QGuiApplication must already exist by then.
IPlatform& CurrentPlatform() {
  // Qt runs on one platform for the program's life.
  static const std::unique_ptr<IPlatform> platform = ChoosePlatform();
  return *platform;
}
