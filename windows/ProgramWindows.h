#pragma once
// The two windows of a look, built and linked as the program needs them: the program, the
// window tests and the benches all make them here, so the quiz window always knows its start page.

#include "layouts/Looks.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <memory>

class TProgramWindows {
public:
  // The quiz window comes first (it is the main window and loads seed 0's pictures),
  // then the start page, which opens itself.
  explicit TProgramWindows(const TLook& look, std::unique_ptr<IRandomSource> random = MakeClockRandomSource());

  // In this order, so the start page, which Qt counts as the quiz window's, is destroyed first.
  const std::unique_ptr<TForm1> Form1;
  const std::unique_ptr<TForm2> Form2;
};
