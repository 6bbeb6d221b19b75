/*
 * Matches photos with a seed's four picture slots by index, without reading any file. AssignSlots
 * enters the pinned photos first, then compares the number of the others with the slots still
 * free; a problem from either step voids the whole assignment. Otherwise the free slots are filled
 * in a fixed order, by shape and then by name. One taken flag per photo runs through all the
 * steps, so that no photo gets two slots.
 */
#include "tools/teacher/library/SlotAssignment.h"

#include "core/SeedCatalogue.h"

#include <cstdint>

// Slots 0 and 1 share one flag, slot 2 has its own, and slot 3 counts as the seed's own picture
// for every seed. seed indexes the tables unchecked, so the caller must pass a valid one.
bool SeedHasOwnPicture(int seed, int slot) {
  const auto index = static_cast<std::size_t>(seed);
  if (slot <= 1)
    return TSeedCatalogue::PairAvailable[index] == 1;
  if (slot == 2)
    return TSeedCatalogue::Slot2Available[index] == 1;
  return true;
}

namespace {

// Width over height compared without rounding: a before b when a is taller.
bool Taller(TSize a, TSize b) { return std::int64_t{a.Width} * b.Height < std::int64_t{b.Width} * a.Height; }

// The unassigned photo that is first by the order, the earlier name winning a tie.
template <typename TBefore>
int FirstFree(const std::vector<TShapedPhoto>& photos, const std::vector<bool>& taken, TBefore before) {
  // Stays -1 when no photo is free. best changes only if before holds strictly, so the lower index
  // wins a tie. With Taller, 3000x4000 against 4000x3000 compares 3000*3000 = 9,000,000 with
  // 4000*4000 = 16,000,000, so the first is taller.
  int best = -1;
  for (int i = 0; i < static_cast<int>(photos.size()); ++i)
    if (!taken[static_cast<std::size_t>(i)] && (best < 0 || before(photos[static_cast<std::size_t>(i)].Upright,
                                                                   photos[static_cast<std::size_t>(best)].Upright)))
      best = i;
  return best;
}

} // namespace

TSlotAssignment AssignSlots(int seed, const std::vector<TShapedPhoto>& photos, const std::string& subject,
                            bool fewerAllowed, bool moreAllowed) {
  TSlotAssignment result;
  std::vector<bool> taken(photos.size(), false);
  for (std::size_t i = 0; i < photos.size(); ++i) {
    // Must be negative or 0 to 3, because it indexes the four-element arrays as it is.
    const int slot = photos[i].PinnedSlot;
    if (slot < 0)
      continue;
    const std::string where = subject + "/" + std::to_string(slot);
    if (!SeedHasOwnPicture(seed, slot))
      result.Problems.push_back({TProblemKind::PinnedToPlaceholder, where, std::to_string(slot)});
    else if (result.PhotoOfSlot[static_cast<std::size_t>(slot)] >= 0)
      result.Problems.push_back({TProblemKind::PinnedTwice, where});
    else {
      result.PhotoOfSlot[static_cast<std::size_t>(slot)] = static_cast<int>(i);
      result.Choice[static_cast<std::size_t>(slot)] = TSlotChoice::Pinned;
    }
    taken[i] = true;
  }

  // Each condition adds 0 or 1. With four own pictures, one photo pinned to slot 3 and five
  // unpinned, three slots are free: 5 > 3 gives TooManyPhotos, or with moreAllowed two photos left
  // over.
  int freeSlots = 0;
  for (int slot = 0; slot < 4; ++slot)
    freeSlots += SeedHasOwnPicture(seed, slot) && result.PhotoOfSlot[static_cast<std::size_t>(slot)] < 0;
  int unpinned = 0;
  for (const TShapedPhoto& photo : photos)
    unpinned += photo.PinnedSlot < 0;
  if ((unpinned > freeSlots && !moreAllowed) || (unpinned < freeSlots && !fewerAllowed))
    result.Problems.push_back({unpinned > freeSlots ? TProblemKind::TooManyPhotos : TProblemKind::TooFewPhotos, subject,
                               "", unpinned, freeSlots});
  // Pins already entered are taken out again, so a caller never sees a half-filled result beside
  // problems.
  if (!result.Problems.empty()) {
    result.PhotoOfSlot = {-1, -1, -1, -1};
    result.Choice = {};
    return result;
  }

  const auto give = [&](int slot, int photo, TSlotChoice choice) {
    if (photo < 0)
      return; // fewer photos than slots
    result.PhotoOfSlot[static_cast<std::size_t>(slot)] = photo;
    result.Choice[static_cast<std::size_t>(slot)] = choice;
    taken[static_cast<std::size_t>(photo)] = true;
  };
  const auto isFree = [&](int slot) {
    return SeedHasOwnPicture(seed, slot) && result.PhotoOfSlot[static_cast<std::size_t>(slot)] < 0;
  };
  // The order decides who gets a scarce photo: a single one goes to slot 3 even if it is wide, and
  // slot 2 chooses only from what is left.
  if (isFree(3))
    give(3, FirstFree(photos, taken, Taller), TSlotChoice::Tallest);
  // Swapping the arguments of Taller puts the widest photo first.
  if (isFree(2))
    give(2, FirstFree(photos, taken, [](TSize a, TSize b) { return Taller(b, a); }), TSlotChoice::Widest);
  // An order that is never true makes FirstFree keep the first free photo, which is the next one
  // by name.
  for (int slot = 0; slot <= 1; ++slot)
    if (isFree(slot))
      give(slot, FirstFree(photos, taken, [](TSize, TSize) { return false; }), TSlotChoice::Remaining);
  for (std::size_t i = 0; i < photos.size(); ++i)
    if (!taken[i])
      result.LeftOver.push_back(static_cast<int>(i));
  return result;
}
