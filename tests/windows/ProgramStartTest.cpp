// The real program started where no window can be opened: one line saying so in both
// languages and exit status 1. Qt never sees the command line, so its -platform cannot
// rescue the program either.

#include "desktop/forms/PlatformStartGuard.h"
#include "tests/windows/WindowsTests.h"

#include <QProcess>
#include <QtTest>

class ProgramStartTest : public QObject {
  Q_OBJECT

private slots:
  void withoutDisplayOneLineAndStatusOne_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::newRow("no DISPLAY") << QStringList{} << QString();
    QTest::newRow("DISPLAY names no server") << QStringList{} << ":97";
    QTest::newRow("Qt's -platform is not read") << QStringList{"-platform", "offscreen"} << QString();
  }
  void withoutDisplayOneLineAndStatusOne() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (!display.isEmpty())
      environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ZRNOVKA_SPLASH_PROGRAM, arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
      program.kill();
      program.waitForFinished();
      QFAIL("the program went on without a display");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QString("seedquiz-splash: %1\n").arg(QString::fromUtf8(NoDisplayMessage)));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }
};

static TRegisterWindowTest<ProgramStartTest> registerProgramStartTest;
#include "ProgramStartTest.moc"
