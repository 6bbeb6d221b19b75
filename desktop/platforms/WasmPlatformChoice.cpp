#include "desktop/platforms/PlainPlatform.h"
#include "desktop/platforms/WasmPlatform.h"

#include <QGuiApplication>

#include <memory>

// The web, where Qt's wasm platform is the only one a page has.
std::unique_ptr<IPlatform> ChoosePlatform() {
  if (QGuiApplication::platformName() == QLatin1String("wasm"))
    return std::make_unique<TWasmPlatform>();
  return std::make_unique<TPlainPlatform>();
}

void PrepareWindowSystemClients() {}
