// Which seed a folder is for, which photo goes to which slot, and at what size.

#include "tools/teacher/library/OutputSize.h"
#include "tools/teacher/library/SeedFolderName.h"
#include "tools/teacher/library/SlotAssignment.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Each row runs one folder name through SeedOfFolderName and compares the whole answer, so a right
// seed found by the wrong kind of match still fails. Seed is -1 whenever no single seed was
// settled on, both for Ambiguous and for Unknown.
TEST(SeedFolderName, TakesTheNameAsSpeltTypedCarelesslyByItsWordsOrTheIndexAndNamesTheNearest) {
  struct TCase {
    std::string Folder;
    TNameMatch Match;
    int Seed;
    // Filled only in the Ambiguous rows. The vectors are compared element by element, so the
    // candidates must come in ascending order, as 12, 13, 14 for "kukurice".
    std::vector<int> Candidates = {};
    // -1 expects no nearest seed, which also holds for the rows that match. -2 is this table's own
    // mark for some seed, no matter which.
    int Nearest = -1;
  };
  const TCase cases[] = {
      {"Bob koňský", TNameMatch::Exact, 0},
      {"bob konsky", TNameMatch::Forgiving, 0},
      {"BOB_KONSKY", TNameMatch::Forgiving, 0},
      {"Řepka olejná", TNameMatch::Exact, 30},
      // Decomposed, as macOS stores names: the same letters.
      {"R\xcc\x8c"
       "epka olejna\xcc\x81",
       TNameMatch::Exact, 30},
      {"Ma\xcc\x81k sety\xcc\x81", TNameMatch::Exact, 34},
      {"Proso sede", TNameMatch::Forgiving, 21},
      {"prosoSete", TNameMatch::Forgiving, 20},
      {"Psenice", TNameMatch::Words, 22},
      {"hrach zelenosemenny", TNameMatch::Words, 7},
      {"Bob", TNameMatch::Words, 0},
      {"kukurice", TNameMatch::Ambiguous, -1, {12, 13, 14}},
      {"hrach setý polní", TNameMatch::Ambiguous, -1, {7, 8}},
      {"7", TNameMatch::Index, 7},
      {"07", TNameMatch::Index, 7},
      {"38", TNameMatch::Index, 38},
      {"39", TNameMatch::Unknown, -1, {}, -1},       // a number is no misspelt name
      {"Brambory", TNameMatch::Unknown, -1, {}, -2}, // some nearest name, whichever
      {"Bob koňský 2", TNameMatch::Unknown, -1, {}, 0},
      {"Slunecnice rocni", TNameMatch::Unknown, -1, {}, 36},
      {"Psenicka", TNameMatch::Unknown, -1, {}, 22},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Folder);
    const TSeedFolderName found = SeedOfFolderName(c.Folder);
    EXPECT_EQ(found.Match, c.Match);
    EXPECT_EQ(found.Seed, c.Seed);
    EXPECT_EQ(found.Candidates, c.Candidates);
    // A -2 row drops to the other branch, which asks only for a real index.
    if (c.Nearest >= -1) {
      EXPECT_EQ(found.Nearest, c.Nearest);
    } else {
      EXPECT_GE(found.Nearest, 0);
    }
  }
}

struct TAssignmentCase {
  const char* What;
  int Seed;
  std::vector<TShapedPhoto> Photos;
  std::map<int, std::string> Expected; // slot -> photo; empty when refused
  // Unset when the photos must be accepted; then the assignment may report no problem at all.
  std::optional<TProblemKind> Problem;
};

// Shape is judged by the ratio of the sides, not by pixels. In "all four", c (100 x 300) is the
// tallest and takes slot 3, d (400 x 100) the widest and takes slot 2, and a and b fill 0 and 1 by
// name. A pinned photo takes its slot out of this: with p pinned to 3, the tall q is no longer set
// apart and goes to 0 by name, while r (200 x 100) is the widest left for slot 2.
TEST(AssignSlots, TallestToThreeWidestToTwoRestInNameOrderOnlyWhereTheSeedHasItsOwn) {
  const TAssignmentCase cases[] = {
      {"all four",
       0,
       {{"a", {300, 200}}, {"b", {200, 200}}, {"c", {100, 300}}, {"d", {400, 100}}},
       {{0, "a"}, {1, "b"}, {2, "d"}, {3, "c"}},
       {}},
      {"placeholders in 0 and 1", 4, {{"a", {100, 100}}, {"b", {50, 100}}}, {{2, "a"}, {3, "b"}}, {}},
      {"placeholder in 2: the widest is not set apart",
       17,
       {{"a", {400, 100}}, {"b", {100, 200}}, {"c", {150, 100}}},
       {{0, "a"}, {1, "c"}, {3, "b"}},
       {}},
      {"only slot 3", 38, {{"a", {300, 100}}}, {{3, "a"}}, {}},
      {"equal shapes: the earlier name first", 4, {{"a", {100, 100}}, {"b", {100, 100}}}, {{2, "b"}, {3, "a"}}, {}},
      {"a pinned wide photo in 3; the tall one goes to 0",
       0,
       {{"3/p", {300, 100}, 3}, {"q", {100, 300}}, {"r", {200, 100}}, {"s", {100, 100}}},
       {{0, "q"}, {1, "s"}, {2, "r"}, {3, "3/p"}},
       {}},
      {"every slot pinned", 4, {{"2/a", {100, 300}, 2}, {"3/b", {300, 100}, 3}}, {{2, "2/a"}, {3, "3/b"}}, {}},
      {"too many", 38, {{"a", {100, 100}}, {"b", {100, 200}}}, {}, TProblemKind::TooManyPhotos},
      {"too few", 0, {{"a", {100, 100}}, {"b", {100, 200}}, {"c", {100, 200}}}, {}, TProblemKind::TooFewPhotos},
      {"none", 24, {}, {}, TProblemKind::TooFewPhotos},
      {"too few once one is pinned", 4, {{"2/a", {100, 100}, 2}}, {}, TProblemKind::TooFewPhotos},
      {"pinned where the seed shows a placeholder",
       4,
       {{"0/a", {100, 100}, 0}, {"b", {100, 200}}, {"c", {100, 200}}},
       {},
       TProblemKind::PinnedToPlaceholder},
      {"two pinned to one slot", 38, {{"3/a", {100, 100}, 3}, {"3/b", {100, 100}, 3}}, {}, TProblemKind::PinnedTwice},
  };
  for (const TAssignmentCase& c : cases) {
    const TSlotAssignment assignment = AssignSlots(c.Seed, c.Photos, "folder");
    std::map<int, std::string> assigned;
    // A slot without a photo holds a negative number and stays out of the map, so a photo in a
    // slot that should be empty shows up as an extra key.
    for (int slot = 0; slot < 4; ++slot)
      if (const int photo = assignment.PhotoOfSlot[static_cast<std::size_t>(slot)]; photo >= 0)
        assigned[slot] = c.Photos[static_cast<std::size_t>(photo)].Name;
    // For a refused folder Expected is empty, so a refusal must leave all four slots unfilled, not
    // just some of them.
    EXPECT_EQ(assigned, c.Expected) << c.What;
    if (c.Problem) {
      // ASSERT, because front() on an empty list is undefined; a failure here ends the test and
      // the later cases do not run.
      ASSERT_FALSE(assignment.Problems.empty()) << c.What;
      EXPECT_EQ(assignment.Problems.front().Kind, *c.Problem) << c.What;
    } else {
      EXPECT_TRUE(assignment.Problems.empty()) << c.What;
    }
  }
}

// Slots 0, 1 and 3 shrink the picture until both sides fit twice the box: in slot 3 the limit is
// 338 x 600, so 1000 x 4000 is bound by its height and becomes 150 x 600. Slot 2 instead covers
// 460 x 260 and cuts the overhang evenly: 4000 x 3000 becomes 460 x 345, and the cut starts at
// (345 - 260) / 2 = 42, truncated.
TEST(OutputSize, FitSlotsWithinTwiceTheirBoxNeverEnlargedSlotTwoCutToItsBox) {
  struct TCase {
    int Slot;
    TSize Upright;
    TSize Scaled;
    // Left, top, width and height, measured in the scaled picture and not in the original.
    TRect Cut;
  };
  const TCase cases[] = {
      {0, {4000, 3000}, {466, 349}, {0, 0, 466, 349}}, // 466 / (4/3) = 349.5, truncated as the boxes do
      {1, {3000, 4000}, {349, 466}, {0, 0, 349, 466}},    {0, {100, 80}, {100, 80}, {0, 0, 100, 80}}, // never enlarged
      {3, {3000, 4000}, {338, 450}, {0, 0, 338, 450}}, // the width of 2 x 169 x 300 binds
      {3, {1000, 4000}, {150, 600}, {0, 0, 150, 600}},    {2, {4000, 3000}, {460, 345}, {0, 42, 460, 260}},
      {2, {4000, 1000}, {1040, 260}, {290, 0, 460, 260}}, {2, {460, 260}, {460, 260}, {0, 0, 460, 260}},
      {2, {100, 300}, {460, 1380}, {0, 560, 460, 260}}, // small: enlarged to cover the box
  };
  for (const TCase& c : cases) {
    const TOutputSize output = OutputSizeFor(c.Slot, c.Upright);
    EXPECT_EQ(output.Scaled, c.Scaled) << c.Slot << " " << c.Upright.Width << "x" << c.Upright.Height;
    EXPECT_EQ(output.Cut, c.Cut) << c.Slot << " " << c.Upright.Width << "x" << c.Upright.Height;
    // Cropped goes by the slot, not by whether pixels are lost: it is expected even for 460 x 260,
    // which fills the box exactly.
    EXPECT_EQ(output.Cropped, c.Slot == 2);
  }
}

} // namespace
