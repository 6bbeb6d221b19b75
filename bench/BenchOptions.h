#pragma once
// The command line the picture benches share:
//   [--rounds=N] [--look=LOOK|all] [--no-memory] [set ...]
// Sets: sample, 12mp, 24mp, 48mp (all when none is named).

#include "layouts/LookBoxes.h"

#include <string>
#include <vector>

struct TBenchOptions {
  int Rounds = 9;
  std::string LookName = "backdrop"; // or "all"
  bool Memory = true;
  std::vector<std::string> Sets;

  std::vector<TNamedLook> Looks() const;
};

// Prints the usage and ends the process on anything it does not know.
TBenchOptions ParseBenchOptions(int argc, char** argv, int defaultRounds);
