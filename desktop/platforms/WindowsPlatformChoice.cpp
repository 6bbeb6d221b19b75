#include "desktop/platforms/PlainPlatform.h"
#include "desktop/platforms/WindowsPlatform.h"

#include <QGuiApplication>

#include <memory>

// The tests run on Qt's offscreen platform on Windows too.
std::unique_ptr<IPlatform> ChoosePlatform() {
  if (QGuiApplication::platformName() == QLatin1String("windows"))
    return std::make_unique<TWindowsPlatform>();
  return std::make_unique<TPlainPlatform>();
}

void PrepareWindowSystemClients() {}
