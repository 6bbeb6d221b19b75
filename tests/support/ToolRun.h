#pragma once
// A command-line tool's entry point run inside the test, with what it printed.

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct TToolRun {
  int Status = -1;
  std::string Out;
  std::string Errors;
};

using TToolEntry = int (*)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

inline TToolRun RunTool(TToolEntry entry, const std::vector<std::string>& arguments) {
  std::ostringstream out, errors;
  TToolRun run;
  run.Status = entry(arguments, out, errors);
  run.Out = out.str();
  run.Errors = errors.str();
  return run;
}
