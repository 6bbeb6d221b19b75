/*
 * Helpers the desktop tests share: a picture fixture, grabbed pixels, colour comparison, window
 * activation and typed characters. They keep no state of their own.
 */
#include "tests/desktop/DesktopTestSupport.h"

#include "desktop/platforms/FontStandIns.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>

QString WriteJpeg(const QString& dir, const QString& name, QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  const QString path = dir + QLatin1Char('/') + name;
  // qFatal ends the whole run, so a test never goes on with a picture that was not written.
  if (!image.save(path, "JPG", 95))
    qFatal("cannot write fixture %s", qPrintable(path));
  return path;
}

void StandInFonts() {
#ifdef _WIN32
  // The platform name is known only once the application exists, so this must be called after it
  // is constructed.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    StandInLinuxFonts();
#endif
}

QImage Snapshot(QWidget& widget) { return widget.grab().toImage(); }

bool RoughlyEqual(QColor actual, QColor expected, int tolerance) {
  // The tolerance applies to each channel separately, and a difference equal to it still passes.
  return std::abs(actual.red() - expected.red()) <= tolerance &&
         std::abs(actual.green() - expected.green()) <= tolerance &&
         std::abs(actual.blue() - expected.blue()) <= tolerance;
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return WaitActive(window);
}

void TypeCharacter(QWindow* window, const QString& character) {
  if (character == "\b") {
    QTest::keyClick(window, Qt::Key_Backspace);
    return;
  }
  // The character travels as the event's text, with no key code, so letters without a Qt key of
  // their own can be typed too.
  QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, character, Qt::NoModifier);
  QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, character, Qt::NoModifier);
}
