#include "DisplayBoxes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

TSlotBox LargestBoxOfSlot(int slot) {
  switch (slot) {
  case 0:
  case 1:
    return {{233, 233}, TDisplayMode::Fit};
  case 2:
    return {{460, 260}, TDisplayMode::Plain};
  case 3:
    // 161 x 289, 169 x 300 and 169 x 297 in the three looks.
    return {{169, 300}, TDisplayMode::Fit};
  default:
    throw std::out_of_range("picture slot " + std::to_string(slot));
  }
}

TSize DrawnSize(TSize picture, const TSlotBox& box) {
  const TRect drawn = DrawnRect(picture, box.Size, box.Mode, false);
  return {drawn.Width, drawn.Height};
}

std::int64_t ShownPixels(TSize picture, const TSlotBox& box) {
  const TSize drawn = DrawnSize(picture, box);
  // Drawn from the box's corner, so the box clips it to its own size.
  return std::int64_t{std::min(drawn.Width, box.Size.Width)} * std::min(drawn.Height, box.Size.Height);
}
