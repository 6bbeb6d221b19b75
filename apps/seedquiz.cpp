#include "layouts/Looks.h"
#include "windows/Program.h"

// Built once per look, named by ZRNOVKA_LOOK (apps/CMakeLists.txt).
int main(int argc, char** argv) { return RunProgram(argc, argv, LookNamed(ZRNOVKA_LOOK)); }
