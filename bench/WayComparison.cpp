#include "WayComparison.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr double NearFloor = 1.1;

void ReadOnce(const std::vector<TSlotFile>& files) {
  for (const TSlotFile& file : files) {
    std::ifstream stream(file.Path, std::ios::binary);
    static char sink[1 << 16];
    while (stream.read(sink, sizeof sink)) {
    }
  }
}

void ShowOnce(TPictureStage& stage, TWay way, const std::vector<TSlotFile>& files, TWayFigures& figures, bool timed) {
  if (!figures.Failure.empty())
    return;
  try {
    const TShowTimes times = stage.Show(way, files);
    if (timed) {
      figures.Load.Add(times.LoadMs);
      figures.Shown.Add(times.ShownMs);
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

double TComparison::Ratio(TWay numerator, TWay denominator, TRounds TWayFigures::*figures) const {
  const TWayFigures& top = (*this)[numerator];
  const TWayFigures& bottom = (*this)[denominator];
  if ((top.*figures).Empty() || (bottom.*figures).Empty() || !top.Failure.empty() || !bottom.Failure.empty())
    return 0;
  return (top.*figures).Median() / (bottom.*figures).Median();
}

bool TComparison::OursNearFloor() const {
  const double ratio = Ratio(TWay::Ours, TWay::Floor);
  return ratio > 0 && ratio <= NearFloor;
}

bool TComparison::OursAsFastAsFairQt() const {
  const double ratio = Ratio(TWay::FairQt, TWay::Ours);
  return ratio >= 1.0;
}

TComparison CompareWays(TPictureStage& stage, int rounds, const TWorkOfRound& workOfRound) {
  for (int round = 0; round < rounds; ++round)
    ReadOnce(workOfRound(round));
  TComparison comparison;
  for (TWay way : AllWays)
    ShowOnce(stage, way, workOfRound(0), comparison[way], false);
  for (int round = 0; round < rounds; ++round) {
    const std::vector<TSlotFile> files = workOfRound(round);
    for (std::size_t turn = 0; turn < AllWays.size(); ++turn) {
      const TWay way = AllWays[(static_cast<std::size_t>(round) + turn) % AllWays.size()];
      ShowOnce(stage, way, files, comparison[way], true);
    }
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
  std::printf("  ours/floor %s (load only %s)   fair Qt/ours %s   naive Qt/ours %s   fair Qt/floor %s",
              RatioText(comparison.Ratio(TWay::Ours, TWay::Floor)).c_str(),
              RatioText(comparison.Ratio(TWay::Ours, TWay::Floor, &TWayFigures::Load)).c_str(),
              RatioText(comparison.Ratio(TWay::FairQt, TWay::Ours)).c_str(),
              RatioText(comparison.Ratio(TWay::NaiveQt, TWay::Ours)).c_str(),
              RatioText(comparison.Ratio(TWay::FairQt, TWay::Floor)).c_str());
  std::printf("\n  ours <= %.1fx floor: %s   ours at least as fast as fair Qt: %s\n\n", NearFloor,
              Verdict(comparison.OursNearFloor()), Verdict(comparison.OursAsFastAsFairQt()));
}

const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }
