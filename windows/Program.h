#pragma once
// The program from start to end, in one of its looks.

#include "layouts/Looks.h"

#include <functional>

class TApplication;

// beforeWindows lets a measuring harness watch the application from its first event.
int RunProgram(int& argc, char** argv, const TLook& look, const std::function<void(TApplication&)>& beforeWindows = {});
