#pragma once
// The four ways of showing a question's pictures, each painting into a quiz window of its
// own built from the same look: ours in the window's real picture boxes, the references in
// boxes of the same rows put in place of the real ones. A round that leaves a box unpainted
// throws: its figure would mean nothing.

#include "bench/HeadlessProgram.h"
#include "layouts/Looks.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

enum class TWay { Ours, FairQt, NaiveQt, Floor };
inline constexpr std::array<TWay, 4> AllWays{TWay::Ours, TWay::FairQt, TWay::NaiveQt, TWay::Floor};
const char* WayName(TWay way);

struct TShowTimes {
  double LoadMs = 0;  // from the files to boxes ready to paint
  double ShownMs = 0; // the same, and painted
};

struct TSlotFile {
  int Slot = 0;
  std::string Path;
};

class TPictureStage {
public:
  // The program's quiz window must be up (its start page passed). The reference windows
  // are built from the look in the current folder, which must hold a picture set.
  TPictureStage(const TLook& look, THeadlessProgram& program);
  ~TPictureStage();

  // Loads each file into its slot's box the given way, in order, then paints what changed.
  // Throws the way's own error when a picture does not load.
  TShowTimes Show(TWay way, const std::vector<TSlotFile>& files);

private:
  struct TWindows;
  std::unique_ptr<TWindows> Windows_;
};
