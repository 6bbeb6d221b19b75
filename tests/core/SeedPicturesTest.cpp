/*
 * Checks how a seed number and a slot become a picture path, and how four slots are loaded from
 * those paths. The path test covers the four combinations of the two catalogue flags. The load
 * tests write small JPEGs of different widths into a scratch folder, so a slot's width tells which
 * file it took.
 */
#include "core/SeedPictures.h"
#include "core/PictureError.h"
#include "tests/support/DecodingSlot.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(SeedPicturePath, FollowsTheCatalogueFlagsForEverySlot) {
  // Paths is indexed by slot, 0 to 3.
  struct TCase {
    int Seed;
    std::array<const char*, 4> Paths;
  };
  const TCase cases[] = {
      // both flags 1: its own files everywhere
      {0, {"obr/0/0.jpg", "obr/1/0.jpg", "obr/2/0.jpg", "obr/3/0.jpg"}},
      // no pair: the general placeholder twice
      {4, {"obr/neni.jpg", "obr/neni.jpg", "obr/2/4.jpg", "obr/3/4.jpg"}},
      // no slot-2 picture: the second placeholder
      {17, {"obr/0/17.jpg", "obr/1/17.jpg", "obr/neni2.jpg", "obr/3/17.jpg"}},
      // neither: only slot 3 is the seed's own
      {38, {"obr/neni.jpg", "obr/neni.jpg", "obr/neni2.jpg", "obr/3/38.jpg"}},
  };
  for (const TCase& c : cases) {
    for (int slot = 0; slot < 4; ++slot)
      EXPECT_EQ(SeedPicturePath(c.Seed, slot), HostPath(c.Paths[static_cast<std::size_t>(slot)]))
          << "seed " << c.Seed << ", slot " << slot;
  }
}

// Seed 4 has no pair, so slots 0 and 1 both read obr/neni.jpg, while slots 2 and 3 read the seed's
// own files.
TEST(LoadSeedPictures, FillsTheSlotsInOrderFromTheirPaths) {
  TScratchFolder folder;
  folder.Write(HostPath("obr/neni.jpg"), GradientJpeg(30, 20));
  folder.Write(HostPath("obr/2/4.jpg"), GradientJpeg(31, 20));
  folder.Write(HostPath("obr/3/4.jpg"), GradientJpeg(32, 20));
  TDecodingSlot slots[4];

  LoadSeedPictures(4, {&slots[0], &slots[1], &slots[2], &slots[3]});

  // The placeholder is 30 wide and serves two slots; 31 and 32 belong to obr/2/4.jpg and
  // obr/3/4.jpg, so swapped slots would show up as swapped widths.
  const int expectedWidths[4] = {30, 30, 31, 32};
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(slots[slot].LoadedPath, SeedPicturePath(4, slot));
    EXPECT_EQ(slots[slot].Picture.NominalWidth, expectedWidths[slot]) << "slot " << slot;
  }
}

TEST(LoadSeedPictures, StopsAtTheFirstFailingSlotNamesItsFileAndClearsTheRest) {
  TScratchFolder folder;
  folder.Write("previous.jpg", GradientJpeg(10, 10));
  folder.Write(HostPath("obr/0/9.jpg"), GradientJpeg(40, 30));
  // obr/1/9.jpg is missing
  folder.Write(HostPath("obr/2/9.jpg"), GradientJpeg(40, 30));
  // The files for slots 2 and 3 exist, so those slots can end up empty only because the load
  // stopped at slot 1.
  folder.Write(HostPath("obr/3/9.jpg"), GradientJpeg(40, 30));
  TDecodingSlot slots[4];
  // Each slot starts with a picture; otherwise an empty slot at the end would not show that it had
  // been cleared.
  for (TDecodingSlot& slot : slots)
    slot.LoadPicture("previous.jpg");

  try {
    LoadSeedPictures(9, {&slots[0], &slots[1], &slots[2], &slots[3]});
    FAIL() << "a missing slot-1 file must stop the load";
  } catch (const TPictureError& error) {
    // The message carries the relative path in the host's form, as HostPath gives it.
    EXPECT_STREQ(error.what(), ("Cannot open file " + HostPath("obr/1/9.jpg")).c_str());
  }

  EXPECT_EQ(slots[0].Picture.NominalWidth, 40) << "slot 0 shows its new picture";
  for (int slot = 1; slot < 4; ++slot) {
    EXPECT_EQ(slots[slot].LoadedPath, "") << "slot " << slot;
    EXPECT_TRUE(slots[slot].Picture.Pixels.empty()) << "slot " << slot << " shows no earlier seed's picture";
  }
}

} // namespace
