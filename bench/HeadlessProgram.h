#pragma once
// Both windows of a look, played from code the way a player plays them, for measuring.
// A picture that fails to load stops the measurement: figures of a broken run mean nothing.

#include "layouts/Looks.h"
#include "windows/ProgramWindows.h"

// Set before the windows exist, so a failure while they are built stops the run too.
class TStopOnErrorReport {
public:
  TStopOnErrorReport();
};

class THeadlessProgram : private TStopOnErrorReport, public TProgramWindows {
public:
  explicit THeadlessProgram(const TLook& look);

  // OK on the start page: the quiz window takes over.
  void PressOk();
  // Picks the right name of the seed on screen in the list, or a wrong one.
  void PickAnswer(bool right);
  // One question: the right name (or a wrong one) picked and confirmed; a wrong answer's
  // correction is confirmed too.
  void AnswerQuestion(bool right);
  // A whole game from the quiz window to the result; every wrongEvery-th answer is wrong
  // (0: none). Ends on the result panel, Znovu pressed.
  void PlayGame(int wrongEvery);
};

// Hides the panel that one look opens its quiz window behind, as its Start button does.
void ClosePanelOverPictures(TForm1& quizWindow);
