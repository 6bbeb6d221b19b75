#include "bench/HeadlessProgram.h"

#include "core/SeedCatalogue.h"
#include "desktop/forms/Application.h"
#include "desktop/forms/Form.h"
#include "tests/support/WaitActive.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {
QString NameOf(int seed) { return QString::fromUtf8(TSeedCatalogue::Name[static_cast<std::size_t>(seed)].data()); }
} // namespace

// The TApplication must already exist, as the reporter is set on its instance.
TStopOnErrorReport::TStopOnErrorReport() {
  TApplication::Instance()->SetErrorReporter([](const QString& caption, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    std::exit(2);
  });
}

THeadlessProgram::THeadlessProgram(const TLook& look) : TProgramWindows(look) { WaitActive(*Form2); }

void THeadlessProgram::PressOk() {
  Form2->Button1->click();
  // The quiz window is the program's active form once shown. The window system's own
  // activation is waited for once, at the start: some never give it (a compositor without
  // a seat, Wine without a window manager), and a wait in every game would be timed.
  QCoreApplication::processEvents();
  if (TApplication::Instance()->ActiveForm() != Form1.get()) {
    std::fprintf(stderr, "OK did not make the quiz window the active form\n");
    std::exit(2);
  }
  ClosePanelOverPictures(*Form1);
}

void ClosePanelOverPictures(TForm1& quizWindow) {
  if (quizWindow.findChild<QWidget*>("Button1"))
    quizWindow.Control<TPushButton>("Button1")->click();
}

void THeadlessProgram::PickAnswer(bool right) {
  const int seed = Form1->Game.CurrentSeed;
  // Seed 1 takes name 2 and every other seed name 1, so the wrong index never equals the seed.
  const QString answer = right ? NameOf(seed) : NameOf(seed == 1 ? 2 : 1);
  Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(answer));
}

void THeadlessProgram::AnswerQuestion(bool right) {
  PickAnswer(right);
  Form1->BitBtn1->click();
  if (!right)
    Form1->BitBtn1->click();
}

void THeadlessProgram::PlayGame(int wrongEvery) {
  // With wrongEvery 4, questions 4, 8, 12 and so on go wrong; 0 is tested first, so nothing is
  // divided by it.
  for (int question = 1; question <= TSeedCatalogue::SeedCount; ++question)
    AnswerQuestion(wrongEvery == 0 || question % wrongEvery != 0);
  Form2->Button3->click();
}
