#pragma once
// Qt 6.4's Wayland client takes the way it hands a window's pixels to the compositor (its
// client buffer integration) from a plugin interface that Qt installs no header for. These
// declarations are that interface as Qt 6.4 has it (hardwareintegration/
// qwaylandclientbufferintegration_p.h and qwaylandclientbufferintegrationplugin_p.h), word
// for word in what the compiler lays out: the same classes, bases and virtual functions in
// the same order. Build them against Qt 6.4 only; another release may change the layout.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtCore/qplugin.h>
#include <QtWaylandClient/qtwaylandclientglobal.h>

static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "the declarations below are Qt 6.4's");

class QPlatformOpenGLContext;
class QSurfaceFormat;
class QWindow;

namespace QtWaylandClient {

class QWaylandDisplay;
class QWaylandWindow;

class Q_WAYLANDCLIENT_EXPORT QWaylandClientBufferIntegration {
public:
  QWaylandClientBufferIntegration();
  virtual ~QWaylandClientBufferIntegration();

  virtual void initialize(QWaylandDisplay* display) = 0;
  virtual bool isValid() const { return true; }
  virtual bool supportsThreadedOpenGL() const { return false; }
  virtual bool supportsWindowDecoration() const { return false; }
  virtual QWaylandWindow* createEglWindow(QWindow* window) = 0;
  virtual QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& glFormat,
                                                              QPlatformOpenGLContext* share) const = 0;

  enum NativeResource { EglDisplay, EglConfig, EglContext };
  virtual void* nativeResource(NativeResource) { return nullptr; }
  virtual void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) { return nullptr; }
};

// Defined in Qt's library, moc's output included: this header is never given to moc.
class Q_WAYLANDCLIENT_EXPORT QWaylandClientBufferIntegrationPlugin : public QObject {
  Q_OBJECT
public:
  explicit QWaylandClientBufferIntegrationPlugin(QObject* parent = nullptr);
  ~QWaylandClientBufferIntegrationPlugin() override;

  virtual QWaylandClientBufferIntegration* create(const QString& key, const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient

#define QWaylandClientBufferIntegrationFactoryInterface_iid                                                            \
  "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3"
