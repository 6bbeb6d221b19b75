// zrnovka-check: tells a teacher which files of a picture set a game cannot load or will
// show other than intended, and how to fix each. Reads only.

#include "tools/teacher/check/CheckCommandLine.h"

#include "tools/teacher/library/ConsoleStart.h"

#include <iostream>

int main(int argc, char** argv) { return RunPictureCheck(StartConsoleTool(argc, argv), std::cout, std::cerr); }
