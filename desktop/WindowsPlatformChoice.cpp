#include "PlainPlatform.h"
#include "WindowsPlatform.h"

#include <QGuiApplication>

#include <memory>

namespace {

// The tests run on Qt's offscreen platform on Windows too.
std::unique_ptr<IPlatform> ChoosePlatform() {
  if (QGuiApplication::platformName() == QLatin1String("windows"))
    return std::make_unique<TWindowsPlatform>();
  return std::make_unique<TPlainPlatform>();
}

} // namespace

void PrepareWindowSystemClients() {}

IPlatform& CurrentPlatform() {
  static const std::unique_ptr<IPlatform> platform = ChoosePlatform();
  return *platform;
}
