#include "tools/teacher/library/OutputSize.h"

#include "tools/teacher/library/DisplayBoxes.h"

#include <algorithm>
#include <cstdint>

namespace {

// Rounded up, so the scaled photo covers the box on both sides.
int ScaledUp(int length, std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>((length * numerator + denominator - 1) / denominator);
}

} // namespace

TOutputSize OutputSizeFor(int slot, TSize upright) {
  const TSlotBox box = LargestBoxOfSlot(slot);
  if (box.Mode != TDisplayMode::Plain) {
    const TSize sharp{box.Size.Width * HighDensityFactor, box.Size.Height * HighDensityFactor};
    const TRect fitted = DrawnRect(upright, sharp, TDisplayMode::Fit, false);
    return {{fitted.Width, fitted.Height}, {0, 0, fitted.Width, fitted.Height}, false};
  }

  // Scale by the larger of the two ratios box / photo, compared as cross products.
  const TSize target = box.Size;
  const bool byWidth = std::int64_t{target.Width} * upright.Height >= std::int64_t{target.Height} * upright.Width;
  TSize scaled = byWidth ? TSize{target.Width, ScaledUp(upright.Height, target.Width, upright.Width)}
                         : TSize{ScaledUp(upright.Width, target.Height, upright.Height), target.Height};
  scaled.Width = std::max(scaled.Width, target.Width);
  scaled.Height = std::max(scaled.Height, target.Height);
  const TRect cut{(scaled.Width - target.Width) / 2, (scaled.Height - target.Height) / 2, target.Width, target.Height};
  return {scaled, cut, true};
}
