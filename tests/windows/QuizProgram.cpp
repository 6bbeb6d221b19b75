#include "QuizProgram.h"

#include "SeedCatalogue.h"

TQuizProgram::TQuizProgram(const TWindowDefinition& quizWindow, const TWindowDefinition& startPage,
                           unsigned drawSeed) {
  TApplication::Instance()->SetErrorReporter(
      [this](const QString& caption, const QString& text) { Errors.push_back({caption, text}); });
  Form1 = std::make_unique<TForm1>(quizWindow, std::make_unique<TSeededRandom>(drawSeed));
  Form2 = std::make_unique<TForm2>(startPage, *Form1);
  Form1->StartPage = Form2.get();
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
