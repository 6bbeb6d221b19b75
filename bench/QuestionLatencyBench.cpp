// A question's four pictures, from their files to the quiz window painted, the four ways
// side by side in interleaved rounds: ours (the real picture boxes), the fair Qt program,
// the naive Qt program and the floor (see ReferenceLoaders.h). Each round a new seed's
// files; on the sample set and on 12, 24 and 48-megapixel photographs made here. Then the
// peak memory of a whole game on each set, each game in a fresh process.
//
//   question_latency_bench [--platform=NAME,...|all] [--rounds=N] [--look=NAME|all] [--no-memory]
//                          [sample|12mp|24mp|48mp ...]
// Prints whether the targets are met; it never fails on them.

#include "bench/BenchOptions.h"
#include "bench/BenchPlatforms.h"
#include "bench/BenchStart.h"
#include "bench/HeadlessProgram.h"
#include "bench/PictureSets.h"
#include "bench/PictureStage.h"
#include "bench/ProbeRun.h"
#include "bench/WayComparison.h"
#include "core/SeedCatalogue.h"
#include "desktop/forms/Application.h"

#include <QDir>

#include <cstdio>
#include <map>
#include <optional>

namespace {

// A game's peak may grow by this much when the sample set is replaced by 48-megapixel photographs.
constexpr double PeakAllowanceMiB = 16;
const char* const LargestSet = "48mp";

// The n-th question asks about seed n, and after the last seed the first again.
std::vector<TSlotFile> QuestionFiles(const TPictureSet& set, int question) {
  std::vector<TSlotFile> files;
  for (int slot = 0; slot < 4; ++slot)
    files.push_back({slot, set.PathOf(question % TSeedCatalogue::SeedCount, slot)});
  return files;
}

// The error report comes last, after whatever Qt had to say.
std::string LastLine(std::string text) {
  while (!text.empty() && text.back() == '\n')
    text.pop_back();
  return text.empty() ? "(no message)" : text.substr(text.rfind('\n') + 1); // npos + 1 is 0
}

// VmHWM of a fresh process that played one whole game on the set, in MiB; empty when it failed.
std::optional<double> GamePeakMiB(const std::string& probe, const TPictureSet& set, const std::string& look) {
  const TProbeResult result = RunProbe(probe, {"memory-game", set.Folder.string(), look});
  if (!result.Value) {
    std::printf("  %-7s game fails: %s\n", set.Name.c_str(), LastLine(result.Errors).c_str());
    return std::nullopt;
  }
  return static_cast<double>(*result.Value) / 1024;
}

std::string PerQuestion(const TPictureSet& set) {
  if (set.QuestionsPerRound == 1)
    return "";
  return " (per question; " + std::to_string(set.QuestionsPerRound) + " questions a round)";
}

void PrintPeaks(const TNamedLook& look, const std::vector<TPictureSet>& sets, const std::string& probe) {
  std::printf("peak memory of one game (VmHWM, a fresh process per set, look %s)\n", std::string(look.Name).c_str());
  std::map<std::string, double> peaks;
  for (const TPictureSet& set : sets)
    if (const std::optional<double> peak = GamePeakMiB(probe, set, std::string(look.Name))) {
      peaks[set.Name] = *peak;
      std::printf("  %-7s %8.1f MiB\n", set.Name.c_str(), *peak);
    }
  if (peaks.contains("sample") && peaks.contains(LargestSet))
    std::printf("  %s over sample: %+.1f MiB; within %.0f MiB: %s\n", LargestSet, peaks[LargestSet] - peaks["sample"],
                PeakAllowanceMiB, Verdict(peaks[LargestSet] - peaks["sample"] <= PeakAllowanceMiB));
  else
    std::printf("  %s within %.0f MiB of sample: not measured (needs both sets, and both games to finish)\n",
                LargestSet, PeakAllowanceMiB);
  std::printf("\n");
}

void MeasureLook(const TNamedLook& look, const std::vector<TPictureSet>& sets, const TBenchOptions& options,
                 const std::string& probe) {
  QDir::setCurrent(QString::fromStdString(PictureSetNamed("sample").Folder.string()));
  THeadlessProgram program(look.Look);
  program.PressOk();
  TPictureStage stage(look.Look, program);
  std::printf("a question's four pictures, files to painted quiz window (look %s, platform %s, %d rounds)\n\n",
              std::string(look.Name).c_str(), qPrintable(QGuiApplication::platformName()), options.Rounds);
  std::map<std::string, TComparison> results;
  for (const TPictureSet& set : sets) {
    results[set.Name] = CompareWays(stage, options.Rounds, set.QuestionsPerRound,
                                    [&set](int question) { return QuestionFiles(set, question); });
    PrintComparison(set.Name + ": " + set.Description + PerQuestion(set), results[set.Name]);
  }
  std::printf("targets (look %s; by median / by minimum)\n  %-8s %-26s %s\n", std::string(look.Name).c_str(), "set",
              "ours <= 1.1x floor", "ours as fast as fair Qt");
  for (const TPictureSet& set : sets)
    std::printf("  %-8s %-26s %s\n", set.Name.c_str(), Verdicts(results[set.Name], &TComparison::OursNearFloor).c_str(),
                Verdicts(results[set.Name], &TComparison::OursAsFastAsFairQt).c_str());
  std::printf("\n");
  if (options.Memory)
    PrintPeaks(look, sets, probe);
}

} // namespace

int main(int argc, char** argv) {
  StartBench();
  const std::vector<std::string> platforms = TakePlatformOption(argc, argv);
  RunOnPlatforms(platforms, argc, argv);
  const TBenchOptions options = ParseBenchOptions(argc, argv, 9);
  const std::string probe = ProbeBesides(argv[0]);
  TApplication application(argc, argv);
  std::vector<TPictureSet> sets;
  for (const std::string& name : options.Sets)
    sets.push_back(PictureSetNamed(name)); // photographs are made before anything is timed
  for (const TNamedLook& look : options.Looks())
    MeasureLook(look, sets, options, probe);
  return 0;
}
