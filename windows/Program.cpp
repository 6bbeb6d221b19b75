#include "windows/Program.h"

#include "desktop/forms/Application.h"
#include "desktop/platforms/Platform.h"
#include "windows/ProgramIdentity.h"
#include "windows/ProgramWindows.h"

#include <memory>

// The windows of the look, then the event loop runs to the end. The application and the
// windows are not on the stack: on the web, exec() hands the page back to the browser by
// unwinding the stack, and they must live on after it.
int RunProgram(int& argc, char** argv, const TLook& look, const std::function<void(TApplication&)>& beforeWindows) {
  const auto application = std::make_unique<TApplication>(argc, argv);
  ApplyProgramIdentity(*application, argc > 0 ? argv[0] : "");
  if (beforeWindows)
    beforeWindows(*application);
  const auto windows = std::make_unique<const TProgramWindows>(look);
  const int code = application->exec();
  CurrentPlatform().EndOfEventLoop(code);
  return code;
}
