#include "Program.h"

#include "Application.h"
#include "ProgramIdentity.h"
#include "Unit1.h"
#include "Unit2.h"

// The quiz window comes first (it is the main window and loads seed 0's pictures),
// then the start page, which opens itself; then the event loop runs to the end.
int RunProgram(int& argc, char** argv, const TWindowDefinition& quizWindow, const TWindowDefinition& startPage,
               const std::function<void(TApplication&)>& beforeWindows) {
  TApplication application(argc, argv);
  ApplyProgramIdentity(application, argc > 0 ? argv[0] : "");
  if (beforeWindows) beforeWindows(application);
  TForm1 form1(quizWindow);
  TForm2 form2(startPage, form1);
  form1.StartPage = &form2;
  return application.exec();
}
