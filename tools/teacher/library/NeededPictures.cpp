/*
 * Asks the path builder for every seed in each of the four slots and merges equal paths into one
 * entry, which collects the slots and seeds that lead to it.
 */
#include "tools/teacher/library/NeededPictures.h"

#include "core/SeedCatalogue.h"
#include "core/SeedPictures.h"

#include <algorithm>

std::vector<TNeededPicture> PicturesAGameNeeds() {
  std::vector<TNeededPicture> pictures;
  for (int slot = 0; slot < 4; ++slot) {
    for (int seed = 0; seed < TSeedCatalogue::SeedCount; ++seed) {
      // The programs' own path builder decides, placeholders and all.
      const std::string path = SeedPicturePath(seed, slot);
      const auto known = std::find_if(pictures.begin(), pictures.end(),
                                      [&](const TNeededPicture& picture) { return picture.Path == path; });
      if (known == pictures.end()) {
        pictures.push_back({path, {slot}, {seed}});
        continue;
      }
      // Slots come in rising order, so a repeat can only be the last one; seeds come round again
      // in later slots, so their whole list is searched.
      if (known->Slots.back() != slot)
        known->Slots.push_back(slot);
      if (std::find(known->Seeds.begin(), known->Seeds.end(), seed) == known->Seeds.end())
        known->Seeds.push_back(seed);
    }
  }
  // Which entries are placeholders is known only after both loops; the stable form keeps the order
  // within each group.
  std::stable_partition(pictures.begin(), pictures.end(),
                        [](const TNeededPicture& picture) { return !picture.IsPlaceholder(); });
  return pictures;
}
