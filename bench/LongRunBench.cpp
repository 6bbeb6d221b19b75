// A whole lesson and more: games played through the windows, right and wrong answers
// mixed, on the sample set and on 12-megapixel photographs. After every game it reads the
// live heap (what allocations hold, from the allocator) and the resident size; a leak shows
// as growth after the first games, which fill caches once. The peak is no measure of a
// leak: one large picture sets it at once. Also prints the time per question over the run.
//
//   long_run_bench [--platform=NAME,...|all] [games] [sample|12mp|24mp|48mp ...]
//                                               (200 games; sample and 12mp)
// Prints whether memory stayed flat; it never fails on it.

#include "bench/BenchPlatforms.h"
#include "bench/BenchStart.h"
#include "bench/HeadlessProgram.h"
#include "bench/PictureSets.h"
#include "bench/ProcessMemory.h"
#include "core/SeedCatalogue.h"
#include "desktop/forms/Application.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Memory is flat when, after the warm-up games, neither figure grew by more than this.
constexpr long LiveHeapAllowanceKiB = 256;
constexpr long ResidentAllowanceKiB = 2048;
constexpr int WarmUpGames = 2;
constexpr int TargetGames = 200;

void PlayOn(const TPictureSet& set, int games) {
  QDir::setCurrent(QString::fromStdString(set.Folder.string()));
  THeadlessProgram program(BackdropLook());
  const int block = std::max(1, games / 10);
  std::printf("%s: %s, %d games, look backdrop, platform %s\n", set.Name.c_str(), set.Description.c_str(), games,
              qPrintable(QGuiApplication::platformName()));
  std::printf("  %-11s %16s %16s %14s\n", "games", "ms per question", "live heap KiB", "resident KiB");
  long heapAfterWarmUp = 0, residentAfterWarmUp = 0, largestHeap = 0, largestResident = 0;
  // The time of the games alone: reading the heap is no part of them (it walks every block
  // on Windows).
  double blockMs = 0;
  for (int game = 1; game <= games; ++game) {
    const auto gameStart = std::chrono::steady_clock::now();
    program.PressOk();
    program.PlayGame(game % 3 + 3); // every 3rd, 4th or 5th answer wrong
    blockMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gameStart).count();
    const long heap = LiveHeapKiB(), resident = CurrentMemoryKiB();
    if (game == std::min(WarmUpGames, games)) {
      heapAfterWarmUp = heap;
      residentAfterWarmUp = resident;
    }
    largestHeap = std::max(largestHeap, heap);
    largestResident = std::max(largestResident, resident);
    if (game % block == 0 || game == games) {
      const int played = (game - 1) % block + 1;
      const double perQuestion = blockMs / (played * TSeedCatalogue::SeedCount);
      std::printf("  %4d - %-4d %16.2f %16ld %14ld\n", game - played + 1, game, perQuestion, heap, resident);
      blockMs = 0;
    }
  }
  const long heapGrowth = LiveHeapKiB() - heapAfterWarmUp, residentGrowth = CurrentMemoryKiB() - residentAfterWarmUp;
  std::printf("  after game %d to the last: live heap %+ld KiB (largest %ld), resident %+ld KiB (largest %ld)\n",
              std::min(WarmUpGames, games), heapGrowth, largestHeap, residentGrowth, largestResident);
  const bool flat = heapGrowth <= LiveHeapAllowanceKiB && residentGrowth <= ResidentAllowanceKiB;
  std::printf("  memory flat (live heap within %ld KiB, resident within %ld KiB) over %d games: %s%s\n\n",
              LiveHeapAllowanceKiB, ResidentAllowanceKiB, games,
              games <= WarmUpGames ? "not measured (no game after the warm-up)"
              : flat               ? "met"
                                   : "NOT MET",
              games < TargetGames ? " (fewer games than the target's 200)" : "");
}

} // namespace

int main(int argc, char** argv) {
  StartBench();
  const std::vector<std::string> platforms = TakePlatformOption(argc, argv);
  RunOnPlatforms(platforms, argc, argv);
  const int games = argc > 1 ? std::atoi(argv[1]) : TargetGames;
  if (games < 1) {
    std::fprintf(stderr, "usage: long_run_bench [--platform=NAME,...|all] [games] [sample|12mp|24mp|48mp ...]\n");
    return 2;
  }
  std::vector<std::string> setNames(argv + std::min(argc, 2), argv + argc);
  if (setNames.empty())
    setNames = {"sample", "12mp"};
  TApplication application(argc, argv);
  for (const std::string& name : setNames)
    PlayOn(PictureSetNamed(name), games);
  return 0;
}
