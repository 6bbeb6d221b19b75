#pragma once
// Runs zrnovka_probe in a fresh process and reads the one number it prints.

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

TProbeResult RunProbe(const std::string& probe, const std::vector<std::string>& arguments);

long long MonotonicNanoseconds();
