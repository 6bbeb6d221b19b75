// The keys a player may hold or fumble: a held Enter presses once, and letters typed into
// the closed list keep their prefix even when it stops matching.

#include "layouts/Looks.h"
#include "tests/desktop/DesktopTestSupport.h"
#include "tests/windows/QuizProgram.h"
#include "tests/windows/WindowsTests.h"

#include <QDir>
#include <QtTest>

#include <cstdint>

namespace {

void PressFirst(QWindow* window, Qt::Key key) { QTest::simulateEvent(window, true, key, Qt::NoModifier, "\r", false); }

// What the window system sends while a key is held past its first press: repeated
// releases and presses marked as repeats, then the real release.
void RepeatAndRelease(QWindow* window, Qt::Key key, int repeats) {
  for (int i = 0; i < repeats; ++i) {
    QTest::simulateEvent(window, false, key, Qt::NoModifier, "\r", true);
    QTest::simulateEvent(window, true, key, Qt::NoModifier, "\r", true);
  }
  QTest::simulateEvent(window, false, key, Qt::NoModifier, "\r", false);
}

} // namespace

class KeysTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QDir::setCurrent(ZRNOVKA_SAMPLE_DIR); }

  void heldEnterPressesOnce_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "Enter";
  }
  void heldEnterPressesOnce() {
    QFETCH(QString, key);
    const Qt::Key enter = key == "Return" ? Qt::Key_Return : Qt::Key_Enter;
    TQuizProgram program(PanelsLook());
    TForm1& quiz = *program.Form1;

    // Held on the start page: OK opens the quiz window, whose question stays unanswered.
    PressFirst(program.Form2->windowHandle(), enter);
    QVERIFY(WaitActive(quiz));
    RepeatAndRelease(quiz.windowHandle(), enter, 5);
    QCOMPARE(quiz.BitBtn1->Caption(), QString("OK"));
    QCOMPARE(quiz.Label6->Text(), QString("1. semínko"));
    QVERIFY(!quiz.GroupBox3->isVisible());

    // Held in the quiz window: one wrong answer, not five.
    PressFirst(quiz.windowHandle(), enter);
    RepeatAndRelease(quiz.windowHandle(), enter, 5);
    QCOMPARE(quiz.BitBtn1->Caption(), QString("NEXT"));
    QCOMPARE(quiz.Label7->Text(), QString(" Chyb: 1/1 "));
    QCOMPARE(quiz.Label6->Text(), QString("1. semínko"));
  }

  // Letters typed into the closed list; each with the milliseconds since the one before.
  void typeAheadKeepsItsPrefix_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("gaps");
    QTest::addColumn<QString>("selected");
    // clang-format off
    QTest::newRow("S then L quickly")                         << QStringList{"S", "L"} << QList<int>{0, 120} << QString("Slunečnice");
    QTest::newRow("S, pause, L")                              << QStringList{"S", "L"} << QList<int>{0, 500} << "Laskavec";
    QTest::newRow("no match keeps the selection")             << QStringList{"S", "x"} << QList<int>{0, 50} << "Sezam";
    QTest::newRow("the unmatched letter stays in the prefix") << QStringList{"S", "x", "l"} << QList<int>{0, 50, 50} << "Sezam";
    QTest::newRow("Backspace takes it back")                  << QStringList{"S", "x", "\b", "l"} << QList<int>{0, 50, 50, 50} << QString("Slunečnice");
    QTest::newRow("a pause forgets it")                       << QStringList{"S", "x", "L"} << QList<int>{0, 50, 499} << "Sezam";
    QTest::newRow("a pause of half a second forgets it")      << QStringList{"S", "x", "L"} << QList<int>{0, 50, 500} << "Laskavec";
    QTest::newRow("nothing matches from the start")           << QStringList{"x", "S"} << QList<int>{0, 50} << "";
    QTest::newRow("Backspace to nothing keeps the selection") << QStringList{"S", "\b"} << QList<int>{0, 50} << "Sezam";
    // clang-format on
  }
  void typeAheadKeepsItsPrefix() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, gaps);
    QFETCH(QString, selected);
    TQuizProgram program(BackdropLook());
    QTest::mouseClick(program.Form2->Button1, Qt::LeftButton);
    QVERIFY(WaitActive(*program.Form1));
    TDropDownList* list = program.Form1->ComboBox1;
    std::int64_t now = 1000;
    list->SetTypeAheadClock([&now] { return now; });
    list->setFocus(Qt::MouseFocusReason);
    for (qsizetype i = 0; i < keys.size(); ++i) {
      now += gaps[i];
      TypeCharacter(program.Form1->windowHandle(), keys[i]);
    }
    QCOMPARE(list->Text(), selected);
    QVERIFY(!list->IsOpen());
  }
};

static TRegisterWindowTest<KeysTest> registerKeysTest;
#include "KeysTest.moc"
