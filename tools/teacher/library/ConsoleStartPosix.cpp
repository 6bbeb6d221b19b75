/*
 * Passes the arguments on unchanged, leaving out the program's name.
 */
#include "tools/teacher/library/ConsoleStart.h"

std::vector<std::string> StartConsoleTool(int argc, char** argv) { return {argv + 1, argv + argc}; }
