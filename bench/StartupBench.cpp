// Start-up and memory of seedquiz-splash beside a minimal Qt Widgets program that shows
// one window, measured side by side in the same run, each in fresh processes, on each
// platform asked for (its display server started by the bench).
// Start-up: from the exec of the process to the start page's first paint, and the phases
// in between. Memory: peak resident memory after a whole game, against the minimal program's.
//
//   startup_bench [--platform=NAME,...|all] [runs]     (platform: QT_QPA_PLATFORM, offscreen when unset)

#include "bench/BenchPlatforms.h"
#include "bench/BenchStart.h"
#include "bench/DisplayServers.h"
#include "bench/ProbeRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The minimal program with the program's settings for the window system's client, and
// with Qt's own.
const char* const Ways[] = {"program", "minimal-text", "minimal-text-qt", "minimal"};
// The memory figures: the program's whole game (the peak that counts) and its start alone.
const char* const MemoryModes[] = {"memory-game", "memory-program", "memory-minimal-text", "memory-minimal-text-qt",
                                   "memory-minimal"};
const char* const MemoryNames[] = {"seedquiz-splash, a whole game", "  the same, start to first paint",
                                   "minimal, one line of text", "  the same, Qt's settings", "minimal, blank window"};
constexpr int MemoryCount = 5;
const char* const WayNames[] = {"seedquiz-splash", "minimal, one line of text", "  the same, Qt's settings",
                                "minimal, blank window"};
constexpr int WayCount = 4;
const char* const PhaseNames[] = {
    "to main",       "platform (application)",    "program's identity (its icon)", "fonts",
    "quiz window",   "  of it seed 0's pictures", "start page (opens itself)",     "  of it decorative pictures",
    "to first paint"};
constexpr int PhaseCount = 9;

// Runs the probe in one mode and returns the number it printed, with the time it was started.
long long ProbeNumber(const std::string& probe, const std::string& mode, const TEnvironment& environment,
                      long long* startedAt) {
  const TProbeResult result = RunProbe(probe, std::vector<std::string>{mode}, environment);
  if (!result.Value) {
    std::fprintf(stderr, "probe %s failed\n%s", mode.c_str(), result.Errors.c_str());
    std::exit(1);
  }
  if (!result.Errors.empty())
    std::fprintf(stderr, "probe %s wrote:\n%s", mode.c_str(), result.Errors.c_str());
  *startedAt = result.StartedAtNanoseconds;
  return *result.Value;
}

// The phases' lengths in ms, in PhaseNames' order.
std::vector<double> Phases(const std::string& probe, const TEnvironment& environment) {
  const TProcessRun run = RunProcess(probe, {"startup-phases"}, environment);
  std::istringstream printed(run.Printed);
  std::vector<long long> stamps(PhaseCount); // 7 moments, 2 lengths
  for (long long& stamp : stamps)
    printed >> stamp;
  if (!run.Succeeded || !printed) {
    std::fprintf(stderr, "probe startup-phases failed\n%s", run.Errors.c_str());
    std::exit(1);
  }
  const auto ms = [](long long from, long long to) { return (to - from) / 1e6; };
  // entered, application, identity, fonts, quiz window, start page opened, painted;
  // seed 0's pictures, decorative pictures (lengths)
  return {ms(run.StartedAtNanoseconds, stamps[0]),
          ms(stamps[0], stamps[1]),
          ms(stamps[1], stamps[2]),
          ms(stamps[2], stamps[3]),
          ms(stamps[3], stamps[4]),
          stamps[7] / 1e6,
          ms(stamps[4], stamps[5]),
          stamps[8] / 1e6,
          ms(stamps[5], stamps[6])};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string Format(const char* format, double a, double b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// One row: a name, then a cell per platform.
void PrintRow(const std::string& name, const std::vector<std::string>& cells) {
  std::printf("  %-30s", name.c_str());
  for (const std::string& cell : cells)
    std::printf(" %22s", cell.c_str());
  std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
  StartBench();
  const std::vector<std::string> platforms = TakePlatformOption(argc, argv);
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (runs < 1) {
    std::fprintf(stderr, "usage: startup_bench [--platform=NAME,...|all] [runs]\n");
    return 2;
  }
  const std::string probe = ProbeBesides(argv[0]);
  const TDisplayServers servers(platforms);
  const std::size_t count = platforms.size();

  // [platform][way] and [platform][phase]: figures of every run.
  std::vector<std::vector<std::vector<double>>> startup(count, std::vector<std::vector<double>>(WayCount));
  std::vector<std::vector<std::vector<double>>> phases(count, std::vector<std::vector<double>>(PhaseCount));
  for (int run = 0; run < runs; ++run) // interleaved, so every way sees the same machine
    for (std::size_t p = 0; p < count; ++p) {
      const TEnvironment environment = servers.EnvironmentFor(platforms[p]);
      for (int way = 0; way < WayCount; ++way) {
        long long started = 0;
        const long long painted = ProbeNumber(probe, std::string("startup-") + Ways[way], environment, &started);
        startup[p][way].push_back((painted - started) / 1e6);
      }
      const std::vector<double> lengths = Phases(probe, environment);
      for (int phase = 0; phase < PhaseCount; ++phase)
        phases[p][phase].push_back(lengths[phase]);
    }
  std::vector<std::vector<std::vector<double>>> peaks(count, std::vector<std::vector<double>>(MemoryCount));
  for (int run = 0; run < 3; ++run)
    for (std::size_t p = 0; p < count; ++p) {
      const TEnvironment environment = servers.EnvironmentFor(platforms[p]);
      for (int way = 0; way < MemoryCount; ++way) {
        long long ignored = 0;
        peaks[p][way].push_back(static_cast<double>(ProbeNumber(probe, MemoryModes[way], environment, &ignored)) /
                                1024);
      }
    }

  std::vector<std::string> header;
  for (const std::string& platform : platforms)
    header.push_back(platform);
  std::printf("start-up to first paint (median of %d; ratio: seedquiz-splash to the program named)\n", runs);
  PrintRow("", header);
  for (int way = 0; way < WayCount; ++way) {
    std::vector<std::string> cells;
    for (std::size_t p = 0; p < count; ++p) {
      const double ms = Median(startup[p][way]);
      cells.push_back(way == 0 ? Format("%.1f ms", ms) : Format("%.1f ms %5.2fx", ms, Median(startup[p][0]) / ms));
    }
    PrintRow(WayNames[way], cells);
  }
  std::printf("phases of seedquiz-splash's start-up (median of %d, from the phases' own runs)\n", runs);
  for (int phase = 0; phase < PhaseCount; ++phase) {
    std::vector<std::string> cells;
    for (std::size_t p = 0; p < count; ++p)
      cells.push_back(Format("%.1f ms", Median(phases[p][phase])));
    PrintRow(PhaseNames[phase], cells);
  }
  std::printf("peak memory (median of 3; difference: seedquiz-splash's whole game to the program named)\n");
  for (int way = 0; way < MemoryCount; ++way) {
    std::vector<std::string> cells;
    for (std::size_t p = 0; p < count; ++p) {
      const double mib = Median(peaks[p][way]);
      cells.push_back(way < 2 ? Format("%.1f MiB", mib) : Format("%.1f MiB %+5.1f", mib, Median(peaks[p][0]) - mib));
    }
    PrintRow(MemoryNames[way], cells);
  }
  std::printf("goals: start-up within 1.10x and peak memory within 8 MiB of the minimal program with one line "
              "of text and the same settings\n");
  return 0;
}
