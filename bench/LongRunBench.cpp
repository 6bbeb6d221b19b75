// A whole lesson and more: 200 games played through the windows, right and wrong
// answers mixed. Prints the memory after game 10 and after game 200, and the time per
// question in blocks of 20 games. Exits 1 when memory grew by more than a megabyte.
//
//   long_run_bench [games]        (run from anywhere; it plays on the sample set)

#include "Application.h"
#include "HeadlessProgram.h"
#include "ProcessMemory.h"
#include "SeedCatalogue.h"

#include <QDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  const int games = argc > 1 ? std::atoi(argv[1]) : 200;
  TApplication application(argc, argv);
  QDir::setCurrent(ZRNOVKA_SOURCE_DIR "/sample");
  THeadlessProgram program(BackdropLook());

  constexpr int Block = 20;
  long afterGame10 = 0, peakAfterGame10 = 0;
  auto blockStart = std::chrono::steady_clock::now();
  std::printf("%-12s %16s\n", "games", "ms per question");
  for (int game = 1; game <= games; ++game) {
    program.PressOk();
    program.PlayGame(game % 3 + 3); // every 3rd, 4th or 5th answer wrong
    if (game == 10) {
      afterGame10 = CurrentMemoryKiB();
      peakAfterGame10 = PeakMemoryKiB();
    }
    if (game % Block == 0) {
      const auto now = std::chrono::steady_clock::now();
      const double ms = std::chrono::duration<double, std::milli>(now - blockStart).count();
      std::printf("%4d - %-5d %16.3f\n", game - Block + 1, game, ms / (Block * TSeedCatalogue::SeedCount));
      blockStart = now;
    }
  }
  const long afterLast = CurrentMemoryKiB(), peakAfterLast = PeakMemoryKiB();
  std::printf("memory after game 10:  %ld KiB (peak %ld KiB)\n", afterGame10, peakAfterGame10);
  std::printf("memory after game %d: %ld KiB (peak %ld KiB)\n", games, afterLast, peakAfterLast);
  const long growth = peakAfterLast - peakAfterGame10;
  std::printf("peak grew by %ld KiB: %s\n", growth, growth <= 1024 ? "within a megabyte" : "MORE THAN A MEGABYTE");
  return growth <= 1024 ? 0 : 1;
}
