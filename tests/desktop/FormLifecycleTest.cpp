// Forms and the application over time: placement on first show, activation and its
// handler, the error report, and how the program ends.

#include "core/PictureError.h"
#include "desktop/controls/BitButton.h"
#include "desktop/controls/TextBox.h"
#include "desktop/forms/Form.h"
#include "tests/desktop/DesktopTestSupport.h"

#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <stdexcept>

namespace {

const TFontStyle Text{"Times New Roman", 16, false, false, Colours::Black};

// Like the quiz window: the answer box is hidden until the activation handler shows it.
// clang-format off
const TControlRow QuizRows[] = {
    {.Name = "Edit1", .Kind = TControlKind::TextBox, .Left = 10, .Top = 10, .Width = 150, .Height = 25, .Font = Text,
     .Visible = false},
    {.Name = "BitBtn1", .Kind = TControlKind::BitButton, .Left = 10, .Top = 50, .Width = 75, .Height = 25, .Text = "OK",
     .Font = Text, .Default = true, .OnClick = "BitBtn1Click"},
};
// clang-format on
// clang-format off
const TWindowDefinition QuizWindow{"Form1", "Zrnovka", 200, 100, Colours::Black, Text, QuizRows,
                                   "FormCreate", "FormActivate", "FormClose"};
// clang-format on

// clang-format off
const TControlRow StartRows[] = {
    {.Name = "Button1", .Kind = TControlKind::PushButton, .Left = 10, .Top = 10, .Width = 75, .Height = 25, .Text = "OK",
     .Font = Text, .Default = true},
};
// clang-format on
// clang-format off
const TWindowDefinition StartWindow{"Form2", "Start page", 120, 60, Colours::Yellow, Text, StartRows,
                                    nullptr, nullptr, "FormClose"};
// clang-format on

// The two windows of a program, the quiz window first and so the main form.
struct TProgram {
  std::unique_ptr<TForm> Quiz;
  std::unique_ptr<TForm> Start;
  QStringList Activations; // each with the focus it found
  int QuizClosed = 0;
  int StartClosed = 0;

  TProgram() {
    Quiz = std::make_unique<TForm>(QuizWindow);
    Start = std::make_unique<TForm>(StartWindow, Quiz.get());
    Quiz->SetHandler("FormActivate", [this] {
      // The form's own focus: the window system may not have activated the form yet.
      const QWidget* focused = Quiz->focusWidget();
      Activations.append(focused == nullptr ? QString("nothing") : focused->objectName());
      Quiz->Control<TTextBox>("Edit1")->show();
    });
    Quiz->SetHandler("FormClose", [this] { ++QuizClosed; });
    Start->SetHandler("FormClose", [this] { ++StartClosed; });
  }
};

} // namespace

class TFormLifecycleTest : public QObject {
  Q_OBJECT

private slots:
  void FirstShowCentresLaterShowsKeepPlace() {
    const TWindowDefinition wide{"Wide", "Wide", 5000, 50, Colours::Black, Text, {}};
    TProgram program;
    TForm tooWide(wide);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    program.Start->Show();
    QCOMPARE(program.Start->frameGeometry().topLeft(),
             QPoint((screen.width() - program.Start->frameGeometry().width()) / 2,
                    (screen.height() - program.Start->frameGeometry().height()) / 2));
    program.Start->move(7, 9);
    program.Start->Hide();
    program.Start->Show();
    QCOMPARE(program.Start->pos(), QPoint(7, 9));
    tooWide.Show();
    QCOMPARE(tooWide.pos().x(), 0);
  }

  void FormHasFixedFrameWithoutMaximise() {
    TProgram program;
    QCOMPARE(program.Quiz->minimumSize(), QSize(200, 100));
    QCOMPARE(program.Quiz->maximumSize(), QSize(200, 100));
    const Qt::WindowFlags flags = program.Quiz->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(program.Quiz->windowTitle(), QString("Zrnovka"));
    // The start page shares the quiz window's taskbar entry but is no child of it.
    QCOMPARE(program.Start->parentWidget(), nullptr);
    QCOMPARE(program.Start->windowHandle()->transientParent(), program.Quiz->windowHandle());
  }

  void ActivationHandlerRunsOnlyComingFromAnotherForm() {
    TProgram program;
    program.Start->ShowModal();
    QVERIFY(WaitActive(*program.Start));
    QVERIFY(program.Quiz->isEnabled()); // the start page's modal state disables nothing
    program.Quiz->Show();
    // Before the window system had a say (a compositor may never activate it), the form
    // shows its answer box: the focus was settled on the first usable tab stop first.
    QCOMPARE(program.Activations, QStringList{"BitBtn1"});
    QVERIFY(program.Quiz->Control<TTextBox>("Edit1")->isVisible());
    QCOMPARE(TApplication::Instance()->ActiveForm(), program.Quiz.get());
    // The window system's activation that follows runs the handler no second time.
    program.Start->Hide();
    QVERIFY(WaitActive(*program.Quiz));
    QCOMPARE(program.Activations, QStringList{"BitBtn1"});

    // Another application's window, and back: no handler.
    QWidget elsewhere;
    elsewhere.setWindowTitle("elsewhere");
    QVERIFY(ShowActive(elsewhere));
    program.Quiz->activateWindow();
    QVERIFY(WaitActive(*program.Quiz));
    QCOMPARE(program.Activations.size(), 1);

    // From the start page: the handler runs, after the focus it had is back.
    program.Quiz->Control<TTextBox>("Edit1")->setFocus(Qt::MouseFocusReason);
    program.Start->Show();
    QVERIFY(WaitActive(*program.Start));
    program.Quiz->Hide();
    program.Quiz->Show();
    program.Start->Hide();
    QVERIFY(WaitActive(*program.Quiz));
    QCOMPARE(program.Activations, (QStringList{"BitBtn1", "Edit1"}));
  }

  void ErrorReportBringsBackActiveFormWithoutItsHandler() {
    TProgram program;
    program.Quiz->Show();
    QVERIFY(WaitActive(*program.Quiz));
    const qsizetype activations = program.Activations.size();
    program.Quiz->Control<TBitButton>("BitBtn1")->setFocus(Qt::MouseFocusReason);
    QStringList shown;
    TApplication::Instance()->SetErrorReporter([&shown](const QString& caption, const QString& text) {
      // Stands in for the box: a window of its own takes the activation while it is open.
      QWidget box;
      box.setWindowTitle(caption);
      if (ShowActive(box))
        shown.append(caption + ": " + text);
    });
    TApplication::Instance()->ReportError("Cannot open file obr/0/0.jpg");
    FailOnErrorReports();
    QCOMPARE(shown, QStringList{TApplication::Instance()->Title() + ": Cannot open file obr/0/0.jpg."});
    QVERIFY(WaitActive(*program.Quiz));
    QCOMPARE(program.Activations.size(), activations);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("BitBtn1"));
  }

  void ErrorReportBringsBackFormShownLastWhenActiveOneWasHidden() {
    // The end of a game: the start page is shown and the quiz window hidden, and the next
    // game's first picture fails before either window has seen its activation.
    TProgram program;
    program.Quiz->Show();
    QVERIFY(WaitActive(*program.Quiz));
    TApplication::Instance()->SetErrorReporter([](const QString& caption, const QString&) {
      QWidget box;
      box.setWindowTitle(caption);
      QVERIFY(ShowActive(box));
    });
    program.Start->Show();
    program.Quiz->Hide();
    TApplication::Instance()->ReportError("Cannot open file obr/0/0.jpg");
    FailOnErrorReports();
    QVERIFY(WaitActive(*program.Start));
    QVERIFY(!program.Quiz->isVisible());
  }

  void ExceptionsLeavingHandlersAreReportedAndProgramGoesOn() {
    TErrorRecorder errors;
    TProgram program;
    program.Quiz->SetHandler("BitBtn1Click", [] { throw TPictureError("JPEG error #52"); });
    program.Quiz->Control<TBitButton>("BitBtn1")->click();
    TApplication::Instance()->Guarded([] { throw std::runtime_error("Cannot open file obr/1/9.jpg"); });
    bool ranOn = false;
    TApplication::Instance()->Guarded([&ranOn] { ranOn = true; });
    QVERIFY(ranOn);
    QCOMPARE(errors.Texts(), (QStringList{"JPEG error #52.", "Cannot open file obr/1/9.jpg."}));
    QCOMPARE(errors.Captions(), (QStringList{TApplication::Instance()->Title(), TApplication::Instance()->Title()}));
    QVERIFY(!TApplication::Instance()->Title().isEmpty());
  }

  void ExceptionEscapingAnyEventHandlerIsReported() {
    TErrorRecorder errors;
    struct TThrowingWidget : QWidget {
      bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
          throw TPictureError("JPEG error #41");
        return QWidget::event(event);
      }
    } widget;
    QEvent custom(QEvent::User);
    QCoreApplication::sendEvent(&widget, &custom);
    QCOMPARE(errors.Texts(), QStringList{"JPEG error #41."});
  }

  void ClosingMainFormEndsEventLoop() {
    TProgram program;
    program.Quiz->Show();
    QTimer::singleShot(0, program.Quiz.get(), [&program] { program.Quiz->close(); });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); }); // a safety net only
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(program.QuizClosed, 1);
    QCOMPARE(program.StartClosed, 0);
  }

  void ClosingOtherFormRunsItsHandlerOnly() {
    TProgram program;
    program.Start->Show();
    QTimer::singleShot(0, program.Start.get(), [&program] { program.Start->close(); });
    QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 7);
    QCOMPARE(program.StartClosed, 1);
    QVERIFY(!program.Start->isVisible());
  }

  void TerminateBeforeEventLoopEndsItAtOnce() {
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); }); // a safety net only
    TApplication::Instance()->Terminate();
    QCOMPARE(QApplication::exec(), 0);
  }

  void CreatingWithAnUnboundHandlerFailsNamingIt() {
    const QStringList named{"FormCreate", "FormActivate", "FormClose", "BitBtn1Click"};
    for (const QString& unbound : named) {
      TForm form(QuizWindow);
      for (const QString& name : named)
        if (name != unbound)
          form.SetHandler(name.toStdString(), [] {});
      try {
        form.Create();
        QFAIL(qPrintable(unbound + " unbound, yet the form was created"));
      } catch (const std::logic_error& error) {
        QCOMPARE(QString(error.what()), "Form1 has no handler " + unbound);
      }
    }
    TForm form(QuizWindow);
    int created = 0;
    for (const QString& name : named)
      form.SetHandler(name.toStdString(), [&created, name] { created += name == "FormCreate"; });
    form.Create();
    QCOMPARE(created, 1);
  }
};

DESKTOP_TEST_MAIN(TFormLifecycleTest)
#include "FormLifecycleTest.moc"
