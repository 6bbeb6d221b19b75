#pragma once
// Runs zrnovka_probe in a fresh process and reads the one number it prints.

#include "bench/DisplayServers.h"

#include <optional>
#include <string>
#include <vector>

struct TProbeResult {
  std::optional<long long> Value;     // empty when the probe failed
  std::string Errors;                 // what it wrote to its error output
  long long StartedAtNanoseconds = 0; // CLOCK_MONOTONIC just before the process was started
};

// The probe next to the running bench (argv0 is the bench's own argv[0]), as an absolute
// path: the benches change their folder.
std::string ProbeBesides(const char* argv0);

// What a process printed and how it ended.
struct TProcessRun {
  std::string Printed;
  std::string Errors;
  bool Succeeded = false; // ended by itself with status 0
  long long StartedAtNanoseconds = 0;
};

// Runs the program with the arguments, its environment this one's with `environment` set.
TProcessRun RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                       const TEnvironment& environment = {});

TProbeResult RunProbe(const std::string& probe, const std::vector<std::string>& arguments,
                      const TEnvironment& environment = {});

long long MonotonicNanoseconds();
