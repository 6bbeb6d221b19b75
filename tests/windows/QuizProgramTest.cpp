// The program as a player meets it: start page, quiz window, a whole game by mouse
// and by keyboard, the result, another game, and the ways out.

#include "tests/windows/QuizProgram.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/LookNames.h"
#include "tests/windows/WindowsTests.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The key goes to the window and not to a chosen widget, so the program's own routing decides what
// Enter presses.
void PressEnter(TForm* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Return); }

// Enter as the window system hands it over, with no event processing after it. QTest follows
// each key with processEvents(), and on Windows that nested call takes the wake-up of an
// exit() the key made: the running loop would sleep on until some later event.
void PressEnterToEnd(TForm* form) {
  // Both halves are handed over, as a real key stroke has a press and a release.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    qt_handleKeyEvent(form->windowHandle(), type, Qt::Key_Return, Qt::NoModifier);
}

// Sends each character as text with no key code, so letters such as "ň" need no matching key. The
// events go straight to the widget, whichever one has the focus.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Leaves the start page and returns once the quiz window is active, since keys sent to it earlier
// might miss it. A timeout fails the test but returns only from this helper.
void ClickOk(TQuizProgram& program) {
  QTest::mouseClick(program.Form2->Button1, Qt::LeftButton);
  QVERIFY(WaitActive(*program.Form1));
}

// Chooses by index without opening the list, then leaves the confirming to the caller.
void PickInList(TQuizProgram& program, const QString& name) {
  auto* list = program.Form1->ComboBox1;
  list->setCurrentIndex(list->findText(name));
}

} // namespace

// Each test builds its own program with the default draw seed, so the questions come in the same
// order on every run and no state is carried from one test to the next.
class QuizProgramTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QDir::setCurrent(ZRNOVKA_SAMPLE_DIR); }

  void startsOnTheStartPage_data() { AddLookRows(); }
  void startsOnTheStartPage() {
    QFETCH(QString, look);
    TQuizProgram program(LookNamed(look.toStdString()));
    QVERIFY(program.Form2->isVisible());
    QVERIFY(!program.Form1->isVisible());
    QVERIFY(program.Form2->RadioButton1->Checked());
    // Enter and the arrow keys depend on where the focus starts, so it is checked before anything
    // is clicked.
    QCOMPARE(QApplication::focusWidget(), program.Form2->RadioButton1);
    QVERIFY(program.Form2->GroupBox1->isVisible());
    QVERIFY(!program.Form2->GroupBox2->isVisible());
    // The first question is ready, with its four pictures loaded, while the quiz window is still
    // hidden.
    QCOMPARE(program.Form1->Game.QuestionCount, 1);
    for (TPictureBox* box :
         {program.Form1->Image1, program.Form1->Image2, program.Form1->Image3, program.Form1->Image4})
      QVERIFY2(box->HasPicture(), qPrintable(box->objectName()));
    QVERIFY(program.Errors.empty());
  }

  void okShowsTheInputOfTheChosenDifficulty_data() {
    QTest::addColumn<QString>("look");
    QTest::addColumn<bool>("advanced");
    for (const QString& look : LookNames()) {
      QTest::addRow("%s beginner", qPrintable(look)) << look << false;
      QTest::addRow("%s advanced", qPrintable(look)) << look << true;
    }
  }
  void okShowsTheInputOfTheChosenDifficulty() {
    QFETCH(QString, look);
    QFETCH(bool, advanced);
    TQuizProgram program(LookNamed(look.toStdString()));
    // Aims near the left edge of the radio button, at (6, 8); without a point QTest would click
    // the middle of the widget.
    if (advanced)
      QTest::mouseClick(program.Form2->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(program.Form2->RadioButton2->Checked(), advanced);
    ClickOk(program);
    QVERIFY(!program.Form2->isVisible());
    // Just one of the two inputs is shown: the list for a beginner, the text box for the advanced
    // game.
    QCOMPARE(program.Form1->ComboBox1->isVisible(), !advanced);
    QCOMPARE(program.Form1->Edit1->isVisible(), advanced);
    QCOMPARE(program.Form1->ComboBox1->Text(), QString());
    QCOMPARE(program.Form1->Edit1->Text(), QString());
    QCOMPARE(program.Form1->Label6->Text(), QString("1. semínko"));
    QCOMPARE(program.Form1->Game.AdvancedMode, advanced);
    // The answer inputs were hidden when the window was activated, so the focus
    // starts on the confirm button.
    QCOMPARE(QApplication::focusWidget(), program.Form1->BitBtn1);
  }

  // Confirming with nothing chosen is an answer too, and a wrong one: the panel opens with the
  // right name.
  void enterAtOnceCountsAWrongAnswer() {
    TQuizProgram program(SplashLook());
    ClickOk(program);
    PressEnter(program.Form1.get());
    QVERIFY(program.Form1->GroupBox3->isVisible());
    QCOMPARE(program.Form1->Label3->Text(), QString("Bob koňský"));
    // One mistake in one question answered.
    QCOMPARE(program.Form1->Label7->Text(), QString(" Chyb: 1/1 "));
    QCOMPARE(program.Form1->BitBtn1->Caption(), QString("NEXT"));
    // The choice stays locked while the correction is shown.
    QVERIFY(!program.Form1->ComboBox1->isEnabled());
  }

  void wholeGameByMouseThenAnotherByTyping() {
    TQuizProgram program(PanelsLook());
    ClickOk(program);
    // Question 39 is among them so that the game also ends from a correction, where the result
    // appears only after the second click.
    const QSet<int> wrong{3, 17, 39};
    for (int question = 1; question <= 39; ++question) {
      QCOMPARE(program.Form1->Label6->Text(), QString("%1. semínko").arg(question));
      // "Sezam" serves as the wrong answer unless it happens to be the right one; then "Lupina"
      // takes its place, so the answer is wrong whichever seed is drawn.
      PickInList(program, wrong.contains(question) ? (program.RightName() == "Sezam" ? "Lupina" : "Sezam")
                                                   : program.RightName());
      // A right answer leads straight to the next question. A wrong one stops at the correction,
      // and the same button must be clicked again to go on.
      QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
      if (wrong.contains(question)) {
        QCOMPARE(program.Form1->Label3->Text(), program.RightName());
        QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
      }
    }
    QVERIFY(program.Form2->isVisible());
    QVERIFY(!program.Form1->isVisible());
    QVERIFY(program.Form2->GroupBox2->isVisible());
    // The score counts mistakes: three wrong answers give 3 / 39, and a faultless game 0 / 39.
    QCOMPARE(program.Form2->Label1->Text(), QString("Začátečník: Skore: 3 / 39"));

    // Znovu: the difficulty panel with the same choice; then the advanced game by keyboard.
    QTest::mouseClick(program.Form2->Button3, Qt::LeftButton);
    QVERIFY(program.Form2->GroupBox1->isVisible());
    QVERIFY(program.Form2->RadioButton1->Checked());
    QTest::mouseClick(program.Form2->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
    ClickOk(program);
    // The second game runs in the same windows, so the question counter must have been set back.
    QCOMPARE(program.Form1->Label6->Text(), QString("1. semínko"));
    QVERIFY(program.Form1->Edit1->isVisible());
    for (int question = 1; question <= 39; ++question) {
      // Enter leaves the focus on the window, so the text box is clicked again for each question.
      QTest::mouseClick(program.Form1->Edit1, Qt::LeftButton);
      TypeText(program.Form1->Edit1, program.RightName());
      PressEnter(program.Form1.get());
    }
    // The three mistakes of the first game must not be carried into this score.
    QCOMPARE(program.Form2->Label1->Text(), QString("Pokročilý: Skore: 0 / 39"));
  }

  void enterRulesOnTheResultPanel() {
    TQuizProgram program(SplashLook());
    // Goes straight to the result panel, without playing 39 questions first.
    program.Form2->ShowResult("Začátečník: Skore: 3 / 39");
    QVERIFY(WaitActive(*program.Form2));
    PressEnter(program.Form2.get());
    QVERIFY2(program.Form2->GroupBox1->isVisible(), "Enter presses Znovu");
    // The first Enter brought back the difficulty panel, so the same key now presses OK and opens
    // the quiz window.
    PressEnter(program.Form2.get());
    QVERIFY2(WaitActive(*program.Form1), "then OK");
  }

  void enterFromTheTextBoxLeavesTheFocusOnTheWindow() {
    TQuizProgram program(BackdropLook());
    QTest::mouseClick(program.Form2->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
    ClickOk(program);
    QTest::mouseClick(program.Form1->Edit1, Qt::LeftButton);
    // The right name here is "Bob koňský"; written in lower case it counts as wrong, so Enter
    // stops at the correction and the button reads NEXT.
    TypeText(program.Form1->Edit1, "bob koňský");
    PressEnter(program.Form1.get());
    QCOMPARE(program.Form1->BitBtn1->Caption(), QString("NEXT"));
    QCOMPARE(QApplication::focusWidget(), program.Form1.get());
    // With the focus on the window itself, Enter still reaches the confirm button and moves on to
    // question 2.
    PressEnter(program.Form1.get());
    QCOMPARE(program.Form1->Label6->Text(), QString("2. semínko"));
    QCOMPARE(QApplication::focusWidget(), program.Form1.get());
  }

  void typeAheadInTheClosedList() {
    TQuizProgram program(SplashLook());
    ClickOk(program);
    // Time stands still: however long the machine takes between the keys, they come
    // within the search's half second.
    program.Form1->ComboBox1->SetTypeAheadClock([] { return std::int64_t{1000}; });
    program.Form1->ComboBox1->setFocus();
    // "S" alone finds "Sezam", the first match.
    QTest::keyClick(program.Form1->windowHandle(), Qt::Key_S);
    QCOMPARE(program.Form1->ComboBox1->Text(), QString("Sezam"));
    // The prefix is now "SL". Had the letter begun a new search, "L" would have found "Laskavec"
    // instead.
    QTest::keyClick(program.Form1->windowHandle(), Qt::Key_L);
    QCOMPARE(program.Form1->ComboBox1->Text(), QString("Slunečnice"));
  }

  void splashPanelCoversTheWindowUntilStart() {
    TQuizProgram program(SplashLook());
    ClickOk(program);
    auto* splash = program.Form1->Control<TPanel>("GroupBox1");
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->geometry(), QRect(0, 0, 769, 585));
    // Enter presses the confirm button beneath the panel, not Start.
    PressEnter(program.Form1.get());
    QCOMPARE(program.Form1->BitBtn1->Caption(), QString("NEXT"));
    QVERIFY(splash->isVisible());
    // Only the Start button takes the panel away; the answer given beneath it stands, so the next
    // Enter leaves the correction of question 1.
    QTest::mouseClick(program.Form1->Control<TPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(!splash->isVisible());
    PressEnter(program.Form1.get());
    QCOMPARE(program.Form1->Label6->Text(), QString("2. semínko"));
  }

  void everyWayOutEndsTheProgram_data() {
    QTest::addColumn<QString>("way");
    for (const char* way :
         {"close quiz window", "close start page", "close start page on result", "Konec", "Enter on Konec"})
      QTest::newRow(way) << QString(way);
  }
  void everyWayOutEndsTheProgram() {
    QFETCH(QString, way);
    TQuizProgram program(SplashLook());
    // Queued so that it runs inside exec(): a request to quit made before the loop has started
    // would be lost. The references stay valid because exec() returns before the locals go.
    QTimer::singleShot(0, [&] {
      if (way == "close quiz window") {
        ClickOk(program);
        program.Form1->close();
      } else if (way == "close start page") {
        program.Form2->close();
      } else {
        // The remaining three ways all begin on the result panel.
        program.Form2->ShowResult("Začátečník: Skore: 0 / 39");
        QVERIFY(WaitActive(*program.Form2));
        if (way == "Konec")
          QTest::mouseClick(program.Form2->Button2, Qt::LeftButton);
        else if (way == "Enter on Konec") {
          // Enter on this panel presses Znovu by default, so Konec must have the focus first.
          program.Form2->Button2->setFocus();
          PressEnterToEnd(program.Form2.get());
        } else
          program.Form2->close();
      }
    });
    QTimer::singleShot(5000, [&] { QApplication::exit(1); }); // only if nothing ended it
    // exec() returns the status passed to exit(), so running into the time limit shows as 1
    // against the expected 0.
    QCOMPARE(QApplication::exec(), 0);
  }

  void withoutAPictureFolderTheErrorIsReportedAndTheProgramGoesOn() {
    // Declared before the program, so the folder outlives the windows that look for pictures in
    // it. The next test's init() moves back to the samples.
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    TQuizProgram program(SplashLook());
    // One error and not four: loading a question stops at the first slot that fails.
    QCOMPARE(program.Errors.size(), size_t{1});
    QCOMPARE(program.Errors[0].Caption, TApplication::Instance()->Title());
    QCOMPARE(program.Errors[0].Text, QString::fromStdString("Cannot open file " + HostPath("obr/0/0.jpg") + "."));
    QVERIFY(program.Form2->isVisible());
    ClickOk(program);
    QCOMPARE(program.Form1->Label6->Text(), QString("1. semínko"));
    // The right answer to the first question, so a single click goes on to the second, whose
    // pictures fail in turn.
    PickInList(program, "Bob koňský");
    QTest::mouseClick(program.Form1->BitBtn1, Qt::LeftButton);
    QCOMPARE(program.Errors.size(), size_t{2});
    // Which file is missed depends on the seed drawn: either one under obr/0/ or obr/neni.jpg.
    QVERIFY(program.Errors[1].Text.startsWith(QString::fromStdString("Cannot open file " + HostPath("obr/0/"))) ||
            program.Errors[1].Text == QString::fromStdString("Cannot open file " + HostPath("obr/neni.jpg") + "."));
    // The question is counted although none of its pictures could be loaded.
    QCOMPARE(program.Form1->Label6->Text(), QString("2. semínko"));
    QVERIFY(!program.Form1->Image1->HasPicture());
  }
};

static TRegisterWindowTest<QuizProgramTest> registerQuizProgramTest;
#include "QuizProgramTest.moc"
