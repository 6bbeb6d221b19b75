/*
 * Picks the platform for the running application: X11 when its connection is found, else Wayland
 * by Qt's platform name, else the plain one.
 */
#include "desktop/platforms/PlainPlatform.h"
#include "desktop/platforms/WaylandPlatform.h"
#include "desktop/platforms/WaylandSharedMemory.h"
#include "desktop/platforms/X11Connection.h"
#include "desktop/platforms/X11Platform.h"

#include <QGuiApplication>

#include <memory>
#include <optional>

std::unique_ptr<IPlatform> ChoosePlatform() {
  if (const std::optional<TX11Connection> connection = TX11Connection::OfApplication())
    return std::make_unique<TX11Platform>(*connection);
  // Matching the start also takes in names such as "wayland-egl".
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return std::make_unique<TWaylandPlatform>();
  return std::make_unique<TPlainPlatform>();
}

void PrepareWindowSystemClients() { KeepWaylandWindowsInSharedMemory(); }
