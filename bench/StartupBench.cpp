// Start-up and memory of seedquiz-splash beside a minimal Qt Widgets program that shows
// one window, measured side by side in the same run, each in fresh processes.
// Start-up: from the exec of the process to the start page's first paint.
// Memory: peak resident memory after a whole game, against the minimal program's.
//
//   startup_bench [runs]     (platform: QT_QPA_PLATFORM, offscreen when unset)

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Runs the probe in one mode and returns the number it printed, with the time it was started.
long long RunProbe(const std::string& probe, const char* mode, long long* startedAt) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(3);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> arguments{const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};
  pid_t child = 0;
  *startedAt = MonotonicNanoseconds();
  if (posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments.data(), environ) != 0) std::exit(3);
  close(pipeEnds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
    std::fprintf(stderr, "probe %s failed\n", mode);
    std::exit(1);
  }
  return std::stoll(output);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string probe = std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1) + "zrnovka_probe";

  std::vector<double> program, blank, text;
  for (int run = 0; run < runs; ++run) { // interleaved, so all three see the same machine
    long long started = 0;
    const long long programPainted = RunProbe(probe, "startup-program", &started);
    program.push_back((programPainted - started) / 1e6);
    const long long blankPainted = RunProbe(probe, "startup-minimal", &started);
    blank.push_back((blankPainted - started) / 1e6);
    const long long textPainted = RunProbe(probe, "startup-minimal-text", &started);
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
    gamePeak.push_back(static_cast<double>(RunProbe(probe, "memory-game", &ignored)) / 1024);
    blankPeak.push_back(static_cast<double>(RunProbe(probe, "memory-minimal", &ignored)) / 1024);
    textPeak.push_back(static_cast<double>(RunProbe(probe, "memory-minimal-text", &ignored)) / 1024);
  }
  const double g = Median(gamePeak), bm = Median(blankPeak), tm = Median(textPeak);
  std::printf("peak memory (median of 3):\n");
  std::printf("  whole game of seedquiz-splash %7.1f MiB\n", g);
  std::printf("  minimal program, one line of text %7.1f MiB   difference %.1f MiB (goal <= 12 MiB)\n", tm, g - tm);
  std::printf("  minimal program, blank window     %7.1f MiB   difference %.1f MiB\n", bm, g - bm);
  return 0;
}
