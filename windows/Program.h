#pragma once
// The program from start to end, in one of its looks.

#include "WindowDefinition.h"

int RunProgram(int& argc, char** argv, const TWindowDefinition& quizWindow, const TWindowDefinition& startPage);
