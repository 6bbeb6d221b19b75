/*
 * Picks the platform by the name Qt runs on: the browser's, or the plain one.
 */
#include "PlainPlatform.h"
#include "WasmPlatform.h"

#include <QGuiApplication>

#include <memory>

namespace {

std::unique_ptr<IPlatform> ChoosePlatform() {
  if (QGuiApplication::platformName() == QLatin1String("wasm"))
    return std::make_unique<TWasmPlatform>();
  return std::make_unique<TPlainPlatform>();
}

} // namespace

void PrepareWindowSystemClients() {}

IPlatform& CurrentPlatform() {
  // Chosen on the first call and kept, so the application object must exist by then.
  static const std::unique_ptr<IPlatform> platform = ChoosePlatform();
  return *platform;
}
