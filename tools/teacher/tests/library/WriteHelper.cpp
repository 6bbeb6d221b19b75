// A process for the tests to kill while it writes into a set.

#include "core/Utf8Path.h"
#include "jpegkit/AtomicFile.h"
#include "tools/teacher/prepare/PrepareCommandLine.h"
#include "tools/teacher/tests/library/WritePattern.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 3 && arguments[0] == "loop") {
    const std::filesystem::path file = PathFromUtf8(arguments[1]);
    const std::size_t bytes = std::stoul(arguments[2]);
    const std::vector<std::uint8_t> patterns[] = {WritePattern(bytes, 0), WritePattern(bytes, 1)};
    // Turn runs 0, 1, 0, 1, so each write replaces the other pattern. The loop has no end of its
    // own: the process is killed, or a failed write ends it with 1.
    for (int turn = 0;; turn = 1 - turn)
      if (!WriteFileAtomically(file, patterns[turn]).Succeeded())
        return 1;
  }
  if (!arguments.empty() && arguments[0] == "prepare")
    return RunPrepare({arguments.begin() + 1, arguments.end()}, std::cout, std::cerr);
  std::cerr << "zrnovka_write_helper loop FILE BYTES | prepare ARGUMENTS...\n";
  // Also reached by "loop" with the wrong number of arguments, since that test wants exactly
  // three.
  return 2;
}
