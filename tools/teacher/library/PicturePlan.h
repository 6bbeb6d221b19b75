#pragma once
// What a run will write: for each seed folder of the teacher's, which photo becomes which
// file of the picture set; the two placeholders; and what it will not guess about.

#include "core/DisplayGeometry.h"
#include "tools/teacher/library/Problem.h"
#include "tools/teacher/library/SeedFolderName.h"
#include "tools/teacher/library/SlotAssignment.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TPlannedPicture {
  std::string Target; // relative to the output folder, "obr/3/7.jpg"
  int Slot = 0;       // whose box it is made for
  std::filesystem::path Source;
  std::string SourceShown; // relative to the teacher's folder, or the sample set's path
  TSize Upright;
  bool Turned = false; // stands upright only by its orientation tag
  TSlotChoice Choice = TSlotChoice::None;
  bool CopiedAsIs = false; // a placeholder of the sample set, already as it should be
};

struct TSeedPlan {
  int Seed = 0;
  std::string FolderName;
  TNameMatch Match = TNameMatch::Exact;
  std::vector<TPlannedPicture> Pictures; // empty when a problem stops the seed
};

struct TPicturePlan {
  std::vector<TSeedPlan> Seeds; // by seed index
  // The sample set's picture for each seed and slot the teacher gave no photo for, so
  // that every question of a game has its pictures; by seed, then slot.
  std::vector<TPlannedPicture> FromSampleSet;
  std::vector<TPlannedPicture> Placeholders;
  std::vector<TProblem> Problems;
  std::optional<std::filesystem::path> SampleSet; // the sample set's obr folder, when found
};

// Reads the teacher's folder (names, sizes and orientation tags; no pixels) and never
// changes it. sampleSets: where to look for the sample set, whose pictures stand in for
// those the teacher does not give (only its placeholders unless fillFromSampleSet).
TPicturePlan PlanPictureSet(const std::filesystem::path& teachersFolder,
                            const std::vector<std::filesystem::path>& sampleSets, bool fillFromSampleSet = true);

// "obr/<slot>/<seed>.jpg"
std::string SeedPictureTarget(int seed, int slot);
