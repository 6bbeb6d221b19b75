#include "desktop/platforms/Platform.h"

#include <QGuiApplication>
#include <QWidget>

#include <utility>

namespace {

// Keeps the platform as a child of the application object: it lives as long as the
// application, and an application made after it gets its own.
class TPlatformOfApplication : public QObject {
public:
  TPlatformOfApplication(std::unique_ptr<IPlatform> platform, QObject& application)
      : QObject(&application), Platform(std::move(platform)) {}
  const std::unique_ptr<IPlatform> Platform;
};

} // namespace

IPlatform& CurrentPlatform() {
  QCoreApplication& application = *QCoreApplication::instance();
  for (QObject* child : application.children())
    if (const auto* kept = dynamic_cast<const TPlatformOfApplication*>(child))
      return *kept->Platform;
  return *(new TPlatformOfApplication(ChoosePlatform(), application))->Platform;
}

void IPlatform::Raise(QWidget& window) { window.raise(); }

void IPlatform::RequestActivation(QWidget& window) { window.activateWindow(); }

void IPlatform::IdentifyProgram(const QString& entry) { QGuiApplication::setDesktopFileName(entry); }

void IPlatform::EndOfEventLoop(int) {}
