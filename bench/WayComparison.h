#pragma once
// One piece of work (some pictures of a question, from their files to painted boxes) done
// the four ways in interleaved rounds, and the table of what each way took.

#include "PictureStage.h"
#include "RoundFigures.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct TWayFigures {
  TRounds Load;        // files to boxes ready to paint
  TRounds Shown;       // and painted
  std::string Failure; // why the way stopped; its figures are then missing
};

struct TComparison {
  std::array<TWayFigures, AllWays.size()> Ways;

  TWayFigures& operator[](TWay way) { return Ways[static_cast<std::size_t>(way)]; }
  const TWayFigures& operator[](TWay way) const { return Ways[static_cast<std::size_t>(way)]; }
  // The ratio of two ways' medians (of painted work unless told); 0 when either has no figures.
  double Ratio(TWay numerator, TWay denominator, TRounds TWayFigures::*figures = &TWayFigures::Shown) const;
  bool OursNearFloor() const;       // at most 1.1 times the floor
  bool OursAsFastAsFairQt() const;
};

// The files of the work in a given round (0, 1, ...).
using TWorkOfRound = std::function<std::vector<TSlotFile>(int round)>;

// Reads every file once (so no way pays for a cold disk), does one untimed round of each
// way, then the timed rounds, rotating which way goes first. A way that fails stops.
TComparison CompareWays(TPictureStage& stage, int rounds, const TWorkOfRound& workOfRound);

// The table: one line a way with median / minimum, then the ratios and the two targets.
void PrintComparison(const std::string& title, const TComparison& comparison);

const char* Verdict(bool met);
