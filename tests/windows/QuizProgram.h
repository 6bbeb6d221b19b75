#pragma once
// Both windows of one look, built as the program builds them, with a reproducible
// draw and an error report that records instead of opening a box.

#include "Application.h"
#include "LookBoxes.h"
#include "SeededRandom.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QStringList>

#include <memory>

struct TRecordedError {
  QString Caption;
  QString Text;
};

class TQuizProgram {
public:
  TQuizProgram(const TWindowDefinition& quizWindow, const TWindowDefinition& startPage, unsigned drawSeed = 7);
  ~TQuizProgram();

  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm2> Form2;
  std::vector<TRecordedError> Errors;

  // Activation arrives as an event, as from a real window system; a window that
  // shares activation with its owner already counts as active before it does.
  static bool WaitUntilActive(QWidget* window);

  // The right name of the seed on screen, as the game knows it.
  QString RightName() const;
};
