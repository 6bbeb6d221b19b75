/*
 * Builds the quiz window first, because the start page takes a reference to it, then links it back
 * to that page.
 */
#include "windows/ProgramWindows.h"

TProgramWindows::TProgramWindows(const TLook& look, std::unique_ptr<IRandomSource> random)
    : Form1(std::make_unique<TForm1>(look.QuizWindow, std::move(random))),
      Form2(std::make_unique<TForm2>(look.StartPage, *Form1)) {
  Form1->StartPage = Form2.get();
}
