/*
 * Times several ways of showing the same pictures and prints how they compare. CompareWays draws
 * up the work and reads its files, then hands each way to ShowAll, which runs the pieces on one
 * shared stage and stores a round's average, or the reason for failing, in that way's figures.
 * Ratio divides the statistics of two ways; the targets, verdicts and printed ratios all rest on
 * it.
 */
#include "bench/WayComparison.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr double NearFloor = 1.1;

// The bytes are thrown away. The loop ends at the first short read, by which time a file's last
// partial block has been read too.
void ReadOnce(const std::vector<TSlotFile>& files) {
  for (const TSlotFile& file : files) {
    std::ifstream stream(file.Path, std::ios::binary);
    static char sink[1 << 16];
    while (stream.read(sink, sizeof sink)) {
    }
  }
}

// Shows the pieces one after another; adds the time per piece when timed.
void ShowAll(TPictureStage& stage, TWay way, const std::vector<std::vector<TSlotFile>>& pieces, TWayFigures& figures,
             bool timed) {
  // A way that failed once, even in the untimed pass, is not shown again, and its first reason is
  // kept.
  if (!figures.Failure.empty())
    return;
  try {
    TShowTimes total;
    for (const std::vector<TSlotFile>& files : pieces) {
      const TShowTimes times = stage.Show(way, files);
      total.LoadMs += times.LoadMs;
      total.ShownMs += times.ShownMs;
    }
    // Reached only when no piece threw, so a round that breaks off leaves no figure. Two pieces
    // loading in 3 and 5 ms add one figure of 4.
    if (timed) {
      figures.Load.Add(total.LoadMs / static_cast<double>(pieces.size()));
      figures.Shown.Add(total.ShownMs / static_cast<double>(pieces.size()));
    }
  } catch (const std::exception& error) {
    figures.Failure = error.what();
  }
}

// "1.23x", or "-" when either way has no figures.
std::string RatioText(double ratio) {
  char text[32] = "-";
  if (ratio > 0)
    std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

} // namespace

double TComparison::Ratio(TWay numerator, TWay denominator, TStatistic statistic, TRounds TWayFigures::*figures) const {
  const TWayFigures& top = (*this)[numerator];
  const TWayFigures& bottom = (*this)[denominator];
  // A way that failed late still holds the figures of its earlier rounds, so Failure is checked as
  // well as Empty. This must come before the division: the median or minimum of no values would
  // read outside the vector.
  if ((top.*figures).Empty() || (bottom.*figures).Empty() || !top.Failure.empty() || !bottom.Failure.empty())
    return 0;
  return (top.*figures).Of(statistic) / (bottom.*figures).Of(statistic);
}

bool TComparison::OursNearFloor(TStatistic statistic) const {
  const double ratio = Ratio(TWay::Ours, TWay::Floor, statistic);
  // Without the first test, the 0 that stands for missing figures would pass as near the floor.
  return ratio > 0 && ratio <= NearFloor;
}

bool TComparison::OursAsFastAsFairQt(TStatistic statistic) const {
  // Ours is the denominator: fair Qt's 12 ms against our 10 gives 1.2 and meets the target, while
  // the 0 of missing figures misses it.
  return Ratio(TWay::FairQt, TWay::Ours, statistic) >= 1.0;
}

TComparison CompareWays(TPictureStage& stage, int rounds, int piecesPerRound, const TWorkNumbered& work) {
  std::vector<std::vector<std::vector<TSlotFile>>> roundPieces(static_cast<std::size_t>(rounds));
  for (int round = 0; round < rounds; ++round)
    for (int piece = 0; piece < piecesPerRound; ++piece) {
      // Numbers run on across rounds: with 3 pieces a round, round 2 takes pieces 6, 7 and 8.
      roundPieces[static_cast<std::size_t>(round)].push_back(work(round * piecesPerRound + piece));
      ReadOnce(roundPieces[static_cast<std::size_t>(round)].back());
    }
  TComparison comparison;
  for (TWay way : AllWays)
    ShowAll(stage, way, {work(0)}, comparison[way], false);
  for (int round = 0; round < rounds; ++round)
    for (std::size_t turn = 0; turn < AllWays.size(); ++turn) {
      // With four ways, round 1 goes 1, 2, 3, 0, so no way keeps the same place in every round.
      const TWay way = AllWays[(static_cast<std::size_t>(round) + turn) % AllWays.size()];
      ShowAll(stage, way, roundPieces[static_cast<std::size_t>(round)], comparison[way], true);
    }
  return comparison;
}

void PrintComparison(const std::string& title, const TComparison& comparison) {
  std::printf("%s\n", title.c_str());
  std::printf("  %-9s %25s %25s\n", "", "painted (median / min)", "load only (median / min)");
  for (TWay way : AllWays) {
    const TWayFigures& figures = comparison[way];
    if (!figures.Failure.empty()) {
      std::printf("  %-9s fails: %s\n", WayName(way), figures.Failure.c_str());
      continue;
    }
    std::printf("  %-9s %12.2f / %8.2f ms %12.2f / %8.2f ms\n", WayName(way), figures.Shown.Median(),
                figures.Shown.Minimum(), figures.Load.Median(), figures.Load.Minimum());
  }
  const auto ratios = [&comparison](TWay numerator, TWay denominator, TRounds TWayFigures::*figures) {
    return RatioText(comparison.Ratio(numerator, denominator, TStatistic::Median, figures)) + " (" +
           RatioText(comparison.Ratio(numerator, denominator, TStatistic::Minimum, figures)) + ")";
  };
  const auto painted = &TWayFigures::Shown;
  std::printf("  ratios of medians (of minimums): ours/floor %s, load only %s   fair Qt/ours %s   naive Qt/ours %s"
              "   fair Qt/floor %s\n",
              ratios(TWay::Ours, TWay::Floor, painted).c_str(),
              ratios(TWay::Ours, TWay::Floor, &TWayFigures::Load).c_str(),
              ratios(TWay::FairQt, TWay::Ours, painted).c_str(), ratios(TWay::NaiveQt, TWay::Ours, painted).c_str(),
              ratios(TWay::FairQt, TWay::Floor, painted).c_str());
  std::printf("  median / minimum: ours <= %.1fx floor: %s   ours at least as fast as fair Qt: %s\n\n", NearFloor,
              Verdicts(comparison, &TComparison::OursNearFloor).c_str(),
              Verdicts(comparison, &TComparison::OursAsFastAsFairQt).c_str());
}

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

std::string Verdicts(const TComparison& comparison, bool (TComparison::*target)(TStatistic) const) {
  return std::string(Verdict((comparison.*target)(TStatistic::Median))) + " / " +
         Verdict((comparison.*target)(TStatistic::Minimum));
}
