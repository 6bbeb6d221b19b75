// zrnovka-prepare: makes a picture set from a teacher's photos of the seeds, then checks it.

#include "tools/teacher/prepare/PrepareCommandLine.h"

#include "tools/teacher/library/ConsoleStart.h"

#include <iostream>

int main(int argc, char** argv) { return RunPrepare(StartConsoleTool(argc, argv), std::cout, std::cerr); }
