#include "core/ShownPart.h"

#include "core/CeilDiv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// [From, To) along one axis.
struct TSpan {
  int From = 0;
  int To = 0;
};

// A span of a length measured in one unit, in the units of the same length measured in
// another: widened outwards to whole units, so that every unit touching it is in.
TSpan Rescaled(TSpan span, int length, int lengthInOtherUnits) {
  const auto product = [&](int at) { return std::int64_t{at} * lengthInOtherUnits; };
  return {static_cast<int>(product(span.From) / length),
          static_cast<int>(CeilDiv(product(span.To), std::int64_t{length}))};
}

TRect FromSpans(TSpan across, TSpan down) {
  return {across.From, down.From, across.To - across.From, down.To - down.From};
}

int DevicePixels(int logical, double ratio) { return static_cast<int>(std::ceil(logical * ratio)); }

// The part of the box the picture is drawn over, in the box's coordinates, and the whole
// rectangle it is drawn into; the part is empty when the two do not meet.
struct TInBox {
  TRect Drawn;
  TSpan Across, Down;
  bool IsEmpty() const { return Across.To <= Across.From || Down.To <= Down.From; }
};

TInBox PictureInBox(TSize picture, const TBoxView& box) {
  const TRect drawn = DrawnRect(picture, box.Size, box.Mode, box.Centred);
  if (drawn.Width <= 0 || drawn.Height <= 0)
    return {};
  return {drawn,
          {std::max(drawn.Left, 0), std::min(drawn.Left + drawn.Width, box.Size.Width)},
          {std::max(drawn.Top, 0), std::min(drawn.Top + drawn.Height, box.Size.Height)}};
}

} // namespace

TShownPart ShownPartIn(TSize picture, const TBoxView& box) {
  const TInBox inBox = PictureInBox(picture, box);
  if (inBox.IsEmpty())
    return {};
  const TRect& drawn = inBox.Drawn;
  // Box pixels back to picture pixels.
  const TSpan across =
      Rescaled({inBox.Across.From - drawn.Left, inBox.Across.To - drawn.Left}, drawn.Width, picture.Width);
  const TSpan down = Rescaled({inBox.Down.From - drawn.Top, inBox.Down.To - drawn.Top}, drawn.Height, picture.Height);
  return {{DevicePixels(drawn.Width, box.DevicePixelRatio), DevicePixels(drawn.Height, box.DevicePixelRatio)},
          FromSpans(across, down)};
}

TRect ScaledPart(TRect visible, TSize nominal, TSize scaled) {
  const int left = std::clamp(visible.Left, 0, nominal.Width);
  const int top = std::clamp(visible.Top, 0, nominal.Height);
  const int right = std::clamp(visible.Left + visible.Width, left, nominal.Width);
  const int bottom = std::clamp(visible.Top + visible.Height, top, nominal.Height);
  if (visible.Width <= 0 || visible.Height <= 0 || right == left || bottom == top)
    return {0, 0, scaled.Width, scaled.Height};
  return FromSpans(Rescaled({left, right}, nominal.Width, scaled.Width),
                   Rescaled({top, bottom}, nominal.Height, scaled.Height));
}

TShownPixels ShownPixelsIn(TSize nominal, TSize scaled, const TBoxView& box) {
  const TInBox inBox = PictureInBox(nominal, box);
  if (inBox.IsEmpty())
    return {};
  return {ScaledPart(ShownPartIn(nominal, box).Visible, nominal, scaled),
          FromSpans(inBox.Across, inBox.Down),
          {DevicePixels(inBox.Across.To - inBox.Across.From, box.DevicePixelRatio),
           DevicePixels(inBox.Down.To - inBox.Down.From, box.DevicePixelRatio)}};
}
