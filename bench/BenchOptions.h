#pragma once
// The command line the picture benches share:
//   [--rounds=N] [--look=splash|panels|backdrop] [--no-memory] [set ...]
// Sets: sample, 12mp, 24mp, 48mp (all when none is named).

#include "Looks.h"

#include <string>
#include <vector>

struct TBenchOptions {
  int Rounds = 9;
  std::string LookName = "backdrop";
  bool Memory = true;
  std::vector<std::string> Sets;

  const TLook& Look() const;
};

// Prints the usage and ends the process on anything it does not know.
TBenchOptions ParseBenchOptions(int argc, char** argv, int defaultRounds);
