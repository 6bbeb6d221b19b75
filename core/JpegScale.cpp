#include "JpegScale.h"

int ScaledDimension(int nominal, int numerator) {
  return static_cast<int>((static_cast<long long>(nominal) * numerator + 7) / 8);
}

int ScaleNumeratorFor(int nominalWidth, int nominalHeight, const TDrawSizeFor& drawSize) {
  constexpr int FullScale = 8;
  if (!drawSize)
    return FullScale;
  const TSize drawn = drawSize(nominalWidth, nominalHeight);
  if (drawn.Width <= 0 || drawn.Height <= 0)
    return FullScale;
  for (int numerator = 1; numerator < FullScale; ++numerator) {
    if (ScaledDimension(nominalWidth, numerator) >= drawn.Width &&
        ScaledDimension(nominalHeight, numerator) >= drawn.Height)
      return numerator;
  }
  return FullScale;
}
