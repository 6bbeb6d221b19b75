/*
 * Turns a bench's arguments into TBenchOptions, starting from the caller's default rounds. An
 * argument it cannot use ends the process with status 2, after the usage text. Looks() matches the
 * stored name against AllLooks(), and the parser calls it too, so that an unknown look is refused
 * at once.
 */
#include "bench/BenchOptions.h"

#include "bench/PictureSets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {
[[noreturn]] void Usage(const char* program) {
  std::string looks;
  for (const TNamedLook& look : AllLooks())
    looks.append(look.Name).append("|");
  // Each look name brings its own "|", so the "all" in the format closes the list.
  std::fprintf(
      stderr,
      "usage: %s [--platform=NAME,...|all] [--rounds=N] [--look=%sall] [--no-memory] [sample|12mp|24mp|48mp ...]\n",
      program, looks.c_str());
  std::exit(2);
}
} // namespace

std::vector<TNamedLook> TBenchOptions::Looks() const {
  std::vector<TNamedLook> looks;
  for (const TNamedLook& look : AllLooks())
    if (LookName == "all" || look.Name == LookName)
      looks.push_back(look);
  return looks;
}

TBenchOptions ParseBenchOptions(int argc, char** argv, int defaultRounds) {
  TBenchOptions options;
  options.Rounds = defaultRounds;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument.starts_with("--rounds=")) {
      // atoi gives 0 for text without a leading number, so "--rounds=abc" fails the check below
      // just as 0 does.
      options.Rounds = std::atoi(argv[i] + 9);
      if (options.Rounds < 1)
        Usage(argv[0]);
    } else if (argument.starts_with("--look=")) {
      options.LookName = argument.substr(7);
      if (options.Looks().empty())
        Usage(argv[0]);
    } else if (argument == "--no-memory") {
      options.Memory = false;
    } else if (std::ranges::find(PictureSetNames(), argument) != PictureSetNames().end()) {
      // A set named twice is kept twice, in command-line order.
      options.Sets.emplace_back(argument);
    } else {
      Usage(argv[0]);
    }
  }
  if (options.Sets.empty())
    options.Sets = PictureSetNames();
  return options;
}
