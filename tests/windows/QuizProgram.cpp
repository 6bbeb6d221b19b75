#include "QuizProgram.h"

#include "SeedCatalogue.h"

#include <QtTest>

TQuizProgram::TQuizProgram(const TWindowDefinition& quizWindow, const TWindowDefinition& startPage,
                           unsigned drawSeed) {
  TApplication::Instance()->SetErrorReporter(
      [this](const QString& caption, const QString& text) { Errors.push_back({caption, text}); });
  Form1 = std::make_unique<TForm1>(quizWindow, std::make_unique<TSeededRandom>(drawSeed));
  Form2 = std::make_unique<TForm2>(startPage, *Form1);
  Form1->StartPage = Form2.get();
  if (!WaitUntilActive(Form2.get())) qWarning("the start page was never activated");
}

TQuizProgram::~TQuizProgram() {
  // The start page is owned by the quiz window in Qt's terms; release it first.
  Form2.reset();
  Form1.reset();
  TApplication::Instance()->SetErrorReporter({});
}

QString TQuizProgram::RightName() const {
  return QString::fromStdString(std::string(TSeedCatalogue::Name[Form1->Game.CurrentSeed]));
}

bool TQuizProgram::WaitUntilActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}
