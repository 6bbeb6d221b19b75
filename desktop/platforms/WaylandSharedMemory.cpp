#include "desktop/platforms/WaylandSharedMemory.h"

#include "desktop/platforms/QtWaylandClientBuffers.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

constexpr char IntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// Also in WaylandSharedMemory.json, where Qt finds it.
constexpr char IntegrationKey[] = "zrnovka-shm";

// Windows are drawn by the processor into shared memory, as Qt does where no integration
// is valid; only the title bar is allowed, which Qt draws into the same buffer.
class TSharedMemoryBuffers : public QtWaylandClient::QWaylandClientBufferIntegration {
public:
  void initialize(QtWaylandClient::QWaylandDisplay*) override {}
  bool supportsWindowDecoration() const override { return true; }
  // Asked only for an OpenGL window, which the program never makes; Qt reports the window
  // it could not make.
  QtWaylandClient::QWaylandWindow* createEglWindow(QWindow*) override { return nullptr; }
  // No OpenGL: a context asked for fails to be created.
  QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat&, QPlatformOpenGLContext*) const override {
    return nullptr;
  }
};

} // namespace

class TSharedMemoryBuffersPlugin : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QWaylandClientBufferIntegrationFactoryInterface_iid FILE "WaylandSharedMemory.json")
public:
  QtWaylandClient::QWaylandClientBufferIntegration* create(const QString&, const QStringList&) override {
    return new TSharedMemoryBuffers;
  }
};

// Made by moc for a plugin built into the program (QT_STATICPLUGIN).
extern const QT_PREPEND_NAMESPACE(QStaticPlugin) qt_static_plugin_TSharedMemoryBuffersPlugin();

void KeepWaylandWindowsInSharedMemory() {
  // A program started by this one inherits the choice, and needs the integration as well.
  const QByteArray chosen = qgetenv(IntegrationVariable);
  if (!QByteArray(qVersion()).startsWith("6.4.") || (!chosen.isEmpty() && chosen != IntegrationKey))
    return;
  // Registered once, however many applications a test makes one after another.
  static const bool registered = [] {
    qRegisterStaticPluginFunction(qt_static_plugin_TSharedMemoryBuffersPlugin());
    return true;
  }();
  (void)registered;
  qputenv(IntegrationVariable, IntegrationKey);
}

#include "WaylandSharedMemory.moc"
