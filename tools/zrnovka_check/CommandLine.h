#pragma once
// zrnovka-check [--all] [folder]: the whole program short of main, so tests and the
// preparation tool can run it.

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses: 0 every picture a game needs loads, 1 some do not, 2 the check could
// not be made (a wrong argument).
constexpr int ExitAllLoad = 0;
constexpr int ExitSomeDoNotLoad = 1;
constexpr int ExitCannotCheck = 2;

// arguments: without the program's name.
int RunPictureCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);
