// On the windows platform: keys typed while the program is busy (a question's pictures
// loading) are dropped when the load ends, and keys typed afterwards are handled. The keys
// are real input messages, stamped by Windows with the time they were made.

#include "desktop/forms/Application.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QLineEdit>
#include <QObject>
#include <QThread>

#include <windows.h>

namespace {

// A key pressed and released through Windows' own input queue, as a keyboard does.
void TypeKey(WORD key) {
  INPUT strokes[2]{};
  for (INPUT& stroke : strokes) {
    stroke.type = INPUT_KEYBOARD;
    stroke.ki.wVk = key;
  }
  strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, strokes, sizeof(INPUT));
}

} // namespace

class TWindowsStaleInputTest : public QObject {
  Q_OBJECT

private slots:
  void keysTypedDuringALoadAreDroppedAndLaterOnesHandled() {
    QLineEdit field;
    QVERIFY(ShowActive(field));

    TypeKey('A');
    QTRY_COMPARE(field.text(), QStringLiteral("a"));

    // A load: nothing is handled while the keys come, and they wait in the queue.
    TypeKey('B');
    TypeKey('C');
    QThread::msleep(300);
    TApplication* app = TApplication::Instance();
    QVERIFY(app != nullptr);
    app->DropInputQueuedUntilNow(field);
    QCoreApplication::processEvents();
    QTest::qWait(200);
    QCOMPARE(field.text(), QStringLiteral("a"));

    // The clock ticks on past the mark before the next key is made.
    QThread::msleep(50);
    TypeKey('D');
    QTRY_COMPARE(field.text(), QStringLiteral("ad"));
  }
};

DESKTOP_TEST_MAIN(TWindowsStaleInputTest)
#include "WindowsStaleInputTest.moc"
