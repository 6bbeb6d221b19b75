// Start-up and memory of seedquiz-splash beside a minimal Qt Widgets program that shows
// one window, measured side by side in the same run, each in fresh processes.
// Start-up: from the exec of the process to the start page's first paint.
// Memory: peak resident memory after a whole game, against the minimal program's.
//
//   startup_bench [runs]     (platform: QT_QPA_PLATFORM, offscreen when unset)

#include "BenchStart.h"
#include "ProbeRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs the probe in one mode and returns the number it printed, with the time it was started.
long long ProbeNumber(const std::string& probe, const char* mode, long long* startedAt) {
  const TProbeResult result = RunProbe(probe, std::vector<std::string>{mode});
  if (!result.Value) {
    std::fprintf(stderr, "probe %s failed\n%s", mode, result.Errors.c_str());
    std::exit(1);
  }
  *startedAt = result.StartedAtNanoseconds;
  return *result.Value;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  StartBench();
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  const std::string probe = ProbeBesides(argv[0]);

  std::vector<double> program, blank, text;
  for (int run = 0; run < runs; ++run) { // interleaved, so all three see the same machine
    long long started = 0;
    const long long programPainted = ProbeNumber(probe, "startup-program", &started);
    program.push_back((programPainted - started) / 1e6);
    const long long blankPainted = ProbeNumber(probe, "startup-minimal", &started);
    blank.push_back((blankPainted - started) / 1e6);
    const long long textPainted = ProbeNumber(probe, "startup-minimal-text", &started);
    text.push_back((textPainted - started) / 1e6);
  }
  const double p = Median(program), b = Median(blank), t = Median(text);
  std::printf("start-up to first paint (median of %d, platform %s):\n", runs, std::getenv("QT_QPA_PLATFORM"));
  std::printf("  seedquiz-splash %7.1f ms\n", p);
  std::printf("  minimal program, one line of text %7.1f ms   ratio %.2fx (goal <= 1.20x)\n", t, p / t);
  std::printf("  minimal program, blank window     %7.1f ms   ratio %.2fx\n", b, p / b);

  std::vector<double> gamePeak, blankPeak, textPeak;
  for (int run = 0; run < 3; ++run) {
    long long ignored = 0;
    gamePeak.push_back(static_cast<double>(ProbeNumber(probe, "memory-game", &ignored)) / 1024);
    blankPeak.push_back(static_cast<double>(ProbeNumber(probe, "memory-minimal", &ignored)) / 1024);
    textPeak.push_back(static_cast<double>(ProbeNumber(probe, "memory-minimal-text", &ignored)) / 1024);
  }
  const double g = Median(gamePeak), bm = Median(blankPeak), tm = Median(textPeak);
  std::printf("peak memory (median of 3):\n");
  std::printf("  whole game of seedquiz-splash %7.1f MiB\n", g);
  std::printf("  minimal program, one line of text %7.1f MiB   difference %.1f MiB (goal <= 12 MiB)\n", tm, g - tm);
  std::printf("  minimal program, blank window     %7.1f MiB   difference %.1f MiB\n", bm, g - bm);
  return 0;
}
