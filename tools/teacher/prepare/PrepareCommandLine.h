#pragma once
// zrnovka-prepare: the whole program short of main, so tests can run it.

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses: 0 the set is written and the checker finds every picture loads; 1 something
// was left out or the checker finds pictures missing; 2 nothing was done (wrong arguments, an
// output folder that exists without --update).
constexpr int ExitSetComplete = 0;
constexpr int ExitSomethingLeftOut = 1;
constexpr int ExitNothingDone = 2;

// arguments: without the program's name.
int RunPrepare(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
