#pragma once
// The platforms a bench runs on: --platform=NAME[,NAME...] or --platform=all (every one of
// BenchPlatforms()), the display servers started by the bench. Without the option, the
// platform QT_QPA_PLATFORM names (StartBench() sets it when unset).

#include <string>
#include <vector>

// Takes the option out of the command line (the bench reads the rest as before).
std::vector<std::string> TakePlatformOption(int& argc, char** argv);

// For a bench that measures in its own process: with one platform, starts its display
// server and returns, leaving the bench to run on it (the server ends with the process).
// With several, runs the bench once per platform, one after another, with the same
// command line, prints their reports side by side and ends the process.
void RunOnPlatforms(const std::vector<std::string>& platforms, int argc, char** argv);
