/*
 * Builds the quiz window first, hands it to the start page, then points it back at that page.
 */
#include "ProgramWindows.h"

TProgramWindows::TProgramWindows(const TWindowDefinition& quizWindow, const TWindowDefinition& startPage,
                                 std::unique_ptr<IRandomSource> random)
    : Form1(std::make_unique<TForm1>(quizWindow, std::move(random))),
      Form2(std::make_unique<TForm2>(startPage, *Form1)) {
  Form1->StartPage = Form2.get();
}
