#include "core/DisplayGeometry.h"

namespace {

// Scaled down into the box keeping the aspect ratio. The long side takes the box's size
// first; each derived side is truncated, never rounded, so it can never overflow the box.
TSize FittedSize(TSize picture, TSize box) {
  const double ratio = static_cast<double>(picture.Width) / picture.Height;
  const auto byWidth = [&] { return TSize{box.Width, static_cast<int>(box.Width / ratio)}; };
  const auto byHeight = [&] { return TSize{static_cast<int>(box.Height * ratio), box.Height}; };
  if (picture.Width > picture.Height) {
    const TSize size = byWidth();
    return size.Height > box.Height ? byHeight() : size;
  }
  const TSize size = byHeight();
  return size.Width > box.Width ? byWidth() : size;
}

bool IsLargerThan(TSize picture, TSize box) { return picture.Width > box.Width || picture.Height > box.Height; }

} // namespace

TRect DrawnRect(TSize picture, TSize box, TDisplayMode mode, bool centred) {
  if (mode == TDisplayMode::Stretch)
    return {0, 0, box.Width, box.Height};
  if (picture.Width <= 0 || picture.Height <= 0)
    return {};

  TSize drawn = picture; // plain: own size, the box clips it
  if (mode == TDisplayMode::Fit && IsLargerThan(picture, box))
    drawn = FittedSize(picture, box);
  if (!centred)
    return {0, 0, drawn.Width, drawn.Height};
  // Integer division truncates towards zero: a larger picture gets a negative offset.
  return {(box.Width - drawn.Width) / 2, (box.Height - drawn.Height) / 2, drawn.Width, drawn.Height};
}
