#pragma once
// Both windows of one look, built as the program builds them, with a reproducible
// draw and an error report that records instead of opening a box.

#include "desktop/forms/Application.h"
#include "layouts/LookBoxes.h"
#include "tests/desktop/ErrorRecorder.h"
#include "tests/support/SeededRandom.h"
#include "tests/support/WaitActive.h"
#include "windows/ProgramWindows.h"

// The recorder is a base so that it is in place before the windows report anything and
// stays until they are gone.
class TQuizProgram : public TErrorRecorder, public TProgramWindows {
public:
  explicit TQuizProgram(const TLook& look, unsigned drawSeed = 7);

  // The right name of the seed on screen, as the game knows it.
  QString RightName() const;
};
