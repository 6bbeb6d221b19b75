#pragma once
// The teacher's window's changes to a picture set: a photo into one slot, several over one
// seed's slots, a class folder into the whole set. Each is prepared as zrnovka-prepare
// prepares it (upright, scaled for its box, baseline RGB JPEG), each file is written
// atomically, and a step that fails puts back what it had written, so the set stays as it
// was; the teacher's photos are only read. setFolder is the folder holding obr. Every step
// adds its files to the set's manifest, so a later zrnovka-prepare --update may replace them.

#include "tools/teacher/library/PicturePlan.h"
#include "tools/teacher/library/SampleSet.h"
#include "tools/teacher/library/SetChange.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// target: a file a game asks for, as it names it ("obr/3/7.jpg", "obr/neni.jpg"; for a seed's
// slot SeedPictureTarget of PicturePlan.h gives it).
TSetResult PlacePhoto(const std::filesystem::path& setFolder, const std::string& target,
                      const std::filesystem::path& photo, TUndoJournal* journal = nullptr);

using TPhotoOfSlot = std::array<std::optional<std::filesystem::path>, 4>;

struct TDistribution {
  TPhotoOfSlot PhotoOfSlot;                    // the tool's choice; empty for a slot without a photo or own picture
  std::vector<std::filesystem::path> LeftOver; // more photos than slots: these got none, the teacher picks
  std::vector<std::string> Refused;            // Czech, each file that is no photo or cannot be read
  std::string Message;                         // Czech, when nothing can be distributed; empty otherwise
};

// How photos (or a folder's photos) dropped on a seed's row go over its slots, as the tool
// distributes them: tallest to 3, widest to 2, the others to 0 and 1 by name, only where the
// seed has a picture of its own. Reads only the photos' headers.
TDistribution ProposeDistribution(int seed, const std::vector<std::filesystem::path>& photosAndFolders);

// Writes the photos to the seed's slots as given (the proposal, or the teacher's own choice);
// a slot left empty keeps its picture. A slot the seed shows a placeholder in is refused.
TSetResult ApplyDistribution(const std::filesystem::path& setFolder, int seed, const TPhotoOfSlot& photoOfSlot,
                             const TRunControl& control = {}, TUndoJournal* journal = nullptr);

struct TClassPlan {
  TPicturePlan Plan;
  std::string Text; // the plan and its problems as zrnovka-prepare --dry-run prints them
};

// A class folder (one folder per seed) as the plan of the whole set; writes nothing.
TClassPlan PlanClassFolder(const std::filesystem::path& classFolder,
                           const std::vector<std::filesystem::path>& sampleSets = DefaultSampleSets());

// Applies the plan as zrnovka-prepare --update does. Cancel keeps every picture finished and
// leaves the rest; a full disk stops at once. Message lists what was left out.
TSetResult ApplyClassPlan(const std::filesystem::path& setFolder, const TPicturePlan& plan,
                          const TRunControl& control = {}, TUndoJournal* journal = nullptr);
