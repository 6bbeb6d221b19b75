#pragma once
// What the desktop tests share: the application they run in with error reports recorded
// (ErrorRecorder.h), picture fixtures, pixel sampling, activation and typing.

#include "desktop/forms/Application.h"
#include "tests/desktop/ErrorRecorder.h"
#include "tests/support/WaitActive.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTest>

class QWidget;
class QWindow;

// Where the offscreen platform's fonts are only the Linux build's (Windows), the looks'
// Windows fonts are named by the faces fontconfig stands in for them on Linux, so pictures of
// windows are the same. Elsewhere nothing changes.
void StandInFonts();

// Qt Test's own main makes a plain QApplication; these tests need ours.
#define DESKTOP_TEST_MAIN(TestClass)                                                                                   \
  int main(int argc, char** argv) {                                                                                    \
    TApplication app(argc, argv);                                                                                      \
    StandInFonts();                                                                                                    \
    FailOnErrorReports();                                                                                              \
    TestClass test;                                                                                                    \
    return QTest::qExec(&test, argc, argv);                                                                            \
  }

// A JPEG file of one colour, written into dir.
QString WriteJpeg(const QString& dir, const QString& name, QSize size, QColor colour);
// The widget as it is drawn, children included.
QImage Snapshot(QWidget& widget);
// Colours compared with room for JPEG's rounding.
bool RoughlyEqual(QColor actual, QColor expected, int tolerance = 12);
// Shows the window and waits until it is active, as a player would find it.
bool ShowActive(QWidget& window);

// Types one character the way a keyboard does, Czech letters included; "\b" is Backspace.
// QTest::keyClicks cannot type letters outside ASCII.
void TypeCharacter(QWindow* window, const QString& character);
