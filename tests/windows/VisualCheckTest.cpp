// Every window of every look held against a reviewed picture of itself, so that no
// change moves or recolours a control unnoticed. With ZRNOVKA_UPDATE_REFERENCES=1 the
// pictures are rendered afresh into the reference folder for review instead.

#include "tests/windows/LookNames.h"
#include "tests/windows/QuizProgram.h"
#include "tests/windows/WindowsTests.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

// Font hinting may move an edge by a shade; a moved or recoloured control changes
// far more pixels than this, by far more than this.
constexpr int ChannelTolerance = 48;
// The limit is inclusive: 120 pixels over the tolerance still pass, 121 fail.
constexpr int MaxDifferingPixels = 120;

struct TComparison {
  int DifferingPixels = 0;
  QImage Difference;
};

TComparison Compare(const QImage& actual, const QImage& reference) {
  TComparison result;
  // The difference picture starts black, so black afterwards means equal pixels.
  result.Difference = QImage(actual.size(), QImage::Format_RGB32);
  result.Difference.fill(Qt::black);
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y), r = reference.pixel(x, y);
      const int d =
          std::max({std::abs(qRed(a) - qRed(r)), std::abs(qGreen(a) - qGreen(r)), std::abs(qBlue(a) - qBlue(r))});
      // A channel difference of exactly 48 is still tolerated, so the pixel is drawn as a faint
      // trace and not counted.
      if (d > ChannelTolerance) {
        ++result.DifferingPixels;
        result.Difference.setPixel(x, y, qRgb(255, 0, 0));
      } else if (d > 0) {
        // Here d is at most 48, so d * 4 reaches at most 192 and fits a colour channel.
        result.Difference.setPixel(x, y, qRgb(d * 4, d * 4, 0));
      }
    }
  return result;
}

// A failed check returns from this helper only, so the calling test goes on to its next picture.
void CheckAgainstReference(QWidget* window, const QString& name) {
  // Delivers pending events first, so that the grab shows the window after the latest click or
  // key.
  QCoreApplication::processEvents();
  const QImage actual = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QDir folder(ZRNOVKA_REFERENCE_DIR);
  const QString referencePath = folder.filePath(name + ".png");
  // Only the variable's presence counts: even the value 0 rewrites the pictures.
  if (qEnvironmentVariableIsSet("ZRNOVKA_UPDATE_REFERENCES")) {
    QVERIFY(actual.save(referencePath));
    return;
  }
  const QImage reference(referencePath);
  QVERIFY2(!reference.isNull(), qPrintable("no reference picture " + referencePath));
  const QImage expected = reference.convertToFormat(QImage::Format_RGB32);
  // Must come before Compare, which walks the actual picture's size and reads the reference at the
  // same coordinates.
  QCOMPARE(actual.size(), expected.size());
  const TComparison comparison = Compare(actual, expected);
  // The pictures are saved before the check below, because a failing QVERIFY2 leaves the function
  // at once.
  if (comparison.DifferingPixels > MaxDifferingPixels) {
    actual.save(folder.filePath(name + ".actual.png"));
    comparison.Difference.save(folder.filePath(name + ".diff.png"));
  }
  QVERIFY2(comparison.DifferingPixels <= MaxDifferingPixels,
           qPrintable(QString("%1: %2 pixels differ from the reference; see %1.actual.png and %1.diff.png")
                          .arg(name)
                          .arg(comparison.DifferingPixels)));
}

// The key goes to the native window rather than a chosen widget, so the focus decides which
// control receives it.
void PressEnter(TForm* form) { QTest::keyClick(form->windowHandle(), Qt::Key_Return); }

// The quiz window of such a look has the panel's Start button, which removes the panel.
bool OpensBehindASplashPanel(const TLook& look) { return ControlRow(look.QuizWindow, "Button1") != nullptr; }

} // namespace

// Each look is one data row and is driven through two fresh programs: the first leads to the list
// question and its correction, the second chooses another difficulty to reach the typed question.
class VisualCheckTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before each data row, so relative paths start from the sample folder every
  // time.
  void init() { QDir::setCurrent(ZRNOVKA_SAMPLE_DIR); }

  void windowsLookAsReviewed_data() { AddLookRows(); }
  void windowsLookAsReviewed() {
    QFETCH(QString, look);
    const TLook& chosen = LookNamed(look.toStdString());
    {
      TQuizProgram program(chosen);
      CheckAgainstReference(program.Form2.get(), look + "-start-difficulty");
      QTest::mouseClick(program.Form2->Button1, Qt::LeftButton);
      if (OpensBehindASplashPanel(chosen)) {
        CheckAgainstReference(program.Form1.get(), look + "-quiz-splash-panel");
        QTest::mouseClick(program.Form1->Control<TPushButton>("Button1"), Qt::LeftButton);
      }
      CheckAgainstReference(program.Form1.get(), look + "-quiz-question-list");
      PressEnter(program.Form1.get());
      CheckAgainstReference(program.Form1.get(), look + "-quiz-correction");
      program.Form2->ShowResult("Začátečník: Skore: 3 / 39");
      CheckAgainstReference(program.Form2.get(), look + "-start-result");
    }
    {
      TQuizProgram program(chosen);
      // The explicit point lies near the button's left edge; without it the click would land on
      // the widget's centre.
      QTest::mouseClick(program.Form2->RadioButton2, Qt::LeftButton, {}, QPoint(6, 8));
      QTest::mouseClick(program.Form2->Button1, Qt::LeftButton);
      if (OpensBehindASplashPanel(chosen))
        QTest::mouseClick(program.Form1->Control<TPushButton>("Button1"), Qt::LeftButton);
      QTest::mouseClick(program.Form1->Edit1, Qt::LeftButton);
      QTest::keyClicks(program.Form1->Edit1, "Bob");
      CheckAgainstReference(program.Form1.get(), look + "-quiz-question-text");
    }
  }
};

// Constructing this static object adds the test's factory to the list that main runs through.
static TRegisterWindowTest<VisualCheckTest> registerVisualCheckTest;
#include "VisualCheckTest.moc"
