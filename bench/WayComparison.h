#pragma once
// One piece of work (some pictures of a question, from their files to painted boxes) done
// the four ways in interleaved rounds, and the table of what each way took.

#include "bench/PictureStage.h"
#include "bench/RoundFigures.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Times per piece of work, one figure a round.
struct TWayFigures {
  TRounds Load;        // files to boxes ready to paint
  TRounds Shown;       // and painted
  std::string Failure; // why the way stopped; its figures are then missing
};

struct TComparison {
  std::array<TWayFigures, AllWays.size()> Ways;

  TWayFigures& operator[](TWay way) { return Ways[static_cast<std::size_t>(way)]; }
  const TWayFigures& operator[](TWay way) const { return Ways[static_cast<std::size_t>(way)]; }
  // The ratio of two ways' figures (of painted work unless told); 0 when either has none.
  double Ratio(TWay numerator, TWay denominator, TStatistic statistic,
               TRounds TWayFigures::*figures = &TWayFigures::Shown) const;
  // The targets: ours at most 1.1 times the floor, and no slower than the fair Qt program.
  bool OursNearFloor(TStatistic statistic) const;
  bool OursAsFastAsFairQt(TStatistic statistic) const;
};

// The files of the n-th piece of work (0, 1, ...).
using TWorkNumbered = std::function<std::vector<TSlotFile>(int n)>;

// Reads every file once (so no way pays for a cold disk), does one untimed piece of work
// each way, then the timed rounds: in each, every way in turn does the same piecesPerRound
// pieces, and which way goes first rotates. A way that fails stops.
TComparison CompareWays(TPictureStage& stage, int rounds, int piecesPerRound, const TWorkNumbered& work);

// The table: one line a way with median / minimum, then the ratios and the two targets.
void PrintComparison(const std::string& title, const TComparison& comparison);

const char* Verdict(bool met);
// "met / NOT MET": whether the median meets the target, then whether the minimum does.
std::string Verdicts(const TComparison& comparison, bool (TComparison::*target)(TStatistic) const);
