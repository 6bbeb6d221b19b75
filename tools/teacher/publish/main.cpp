// zrnovka-publish-pc SET: the elevated step of publishing a set for every account of this PC
// (tools/teacher/library/PcSetCopy.h). The teacher's window starts it through pkexec or UAC.

#include "tools/teacher/library/ConsoleStart.h"
#include "tools/teacher/library/PcSetCopy.h"

#include "core/Utf8Path.h"

#include <iostream>

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = StartConsoleTool(argc, argv);
  if (arguments.size() != 1) {
    std::cerr << "Použití: " << PcCopyProgram << " SLOŽKA_SE_SADOU\n";
    return PcCopyUsage;
  }
  return CopyIntoPcSet(PathFromUtf8(arguments[0]), std::cerr);
}
