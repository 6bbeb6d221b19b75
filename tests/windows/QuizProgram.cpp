/*
 * Builds both windows with a repeatable draw and waits for the start page; a missed activation
 * only prints a warning.
 */
#include "tests/windows/QuizProgram.h"

#include "core/SeedCatalogue.h"

TQuizProgram::TQuizProgram(const TLook& look, unsigned drawSeed)
    : TProgramWindows(look, std::make_unique<TSeededRandom>(drawSeed)) {
  if (!WaitActive(*Form2))
    qWarning("the start page was never activated");
}

QString TQuizProgram::RightName() const {
  return QString::fromStdString(std::string(TSeedCatalogue::Name[Form1->Game.CurrentSeed]));
}
