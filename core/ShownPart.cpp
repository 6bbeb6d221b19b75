/*
 * Works out which part of a picture a box shows: the drawn rectangle is clipped to the box, and
 * the clipped edges are scaled back to picture pixels.
 */
#include "ShownPart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Rounds up only for a numerator of zero or more and a positive denominator: 7 / 3 gives (7 + 2) /
// 3 = 3.
int CeilDiv(std::int64_t numerator, std::int64_t denominator) {
  return static_cast<int>((numerator + denominator - 1) / denominator);
}

int DevicePixels(int logical, double ratio) { return static_cast<int>(std::ceil(logical * ratio)); }

} // namespace

TShownPart ShownPartIn(TSize picture, TSize box, TDisplayMode mode, bool centred, double devicePixelRatio) {
  const TRect drawn = DrawnRect(picture, box, mode, centred);
  // Also keeps the divisors below above zero.
  if (drawn.Width <= 0 || drawn.Height <= 0)
    return {};
  const int left = std::max(drawn.Left, 0);
  const int top = std::max(drawn.Top, 0);
  const int right = std::min(drawn.Left + drawn.Width, box.Width);
  const int bottom = std::min(drawn.Top + drawn.Height, box.Height);
  if (right <= left || bottom <= top)
    return {};
  // Box pixels back to picture pixels, widened outwards to whole picture pixels.
  const auto toPictureX = [&](int x, bool up) {
    // Multiplied in 64 bits, as the product of two int sizes can overflow an int.
    const std::int64_t scaled = std::int64_t{x - drawn.Left} * picture.Width;
    return up ? CeilDiv(scaled, drawn.Width) : static_cast<int>(scaled / drawn.Width);
  };
  const auto toPictureY = [&](int y, bool up) {
    const std::int64_t scaled = std::int64_t{y - drawn.Top} * picture.Height;
    return up ? CeilDiv(scaled, drawn.Height) : static_cast<int>(scaled / drawn.Height);
  };
  // A picture 1000 wide, drawn 300 wide from -100 in a box of 100, starts at 100 * 1000 / 300 =
  // 333 and ends at 667, rounded up: 334 pixels wide.
  const int pictureLeft = toPictureX(left, false);
  const int pictureTop = toPictureY(top, false);
  return {{DevicePixels(drawn.Width, devicePixelRatio), DevicePixels(drawn.Height, devicePixelRatio)},
          {pictureLeft, pictureTop, toPictureX(right, true) - pictureLeft, toPictureY(bottom, true) - pictureTop}};
}
