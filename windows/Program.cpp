#include "windows/Program.h"

#include "desktop/forms/Application.h"
#include "desktop/platforms/Platform.h"
#include "windows/ProgramIdentity.h"
#include "windows/ProgramWindows.h"

// The windows of the look, then the event loop runs to the end.
int RunProgram(int& argc, char** argv, const TLook& look, const std::function<void(TApplication&)>& beforeWindows) {
  TApplication application(argc, argv);
  ApplyProgramIdentity(application, argc > 0 ? argv[0] : "");
  if (beforeWindows)
    beforeWindows(application);
  const TProgramWindows windows(look);
  const int code = application.exec();
  CurrentPlatform().EndOfEventLoop(code);
  return code;
}
