#include "tools/teacher/library/DisplayBoxes.h"

#include "layouts/LookBoxes.h"

#include <algorithm>

TSlotBox LargestBoxOfSlot(int slot) {
  // A slot has the same display mode in every look; only its size differs.
  TSlotBox largest{{0, 0}, QuizPictureRow(AllLooks().front().Look, slot).Mode};
  for (const TNamedLook& look : AllLooks()) {
    const TControlRow& row = QuizPictureRow(look.Look, slot);
    largest.Size.Width = std::max(largest.Size.Width, row.Width);
    largest.Size.Height = std::max(largest.Size.Height, row.Height);
  }
  return largest;
}

TShownPart ShownPartInBox(TSize picture, const TSlotBox& box) { return ShownPartIn(picture, {box.Size, box.Mode}); }

TSize DrawnSize(TSize picture, const TSlotBox& box) {
  const TRect drawn = DrawnRect(picture, box.Size, box.Mode, false);
  return {drawn.Width, drawn.Height};
}

std::int64_t ShownPixels(TSize picture, const TSlotBox& box) {
  const TSize drawn = DrawnSize(picture, box);
  // Drawn from the box's corner, so the box clips it to its own size.
  return std::int64_t{std::min(drawn.Width, box.Size.Width)} * std::min(drawn.Height, box.Size.Height);
}
