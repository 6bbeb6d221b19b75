#include "core/JpegScale.h"

#include "core/CeilDiv.h"

namespace {

// The odd scales have slow inverse DCTs. Measured on 12-megapixel photographs here, 3/8
// costs as much as 4/8 and 7/8 as much as 8/8, so those are skipped; 5/8 and 6/8 still
// cost a third of full scale, whose output alone is 1.6-2.6 times larger.
constexpr int Numerators[] = {1, 2, 4, 5, 6, 8};

} // namespace

int ScaledDimension(int nominal, int numerator) {
  return static_cast<int>(CeilDiv(static_cast<long long>(nominal) * numerator, 8LL));
}

int ScaleNumeratorFor(TSize nominal, TSize drawn) {
  constexpr int FullScale = 8;
  if (drawn.Width <= 0 || drawn.Height <= 0)
    return FullScale;
  for (const int numerator : Numerators) {
    if (ScaledDimension(nominal.Width, numerator) >= drawn.Width &&
        ScaledDimension(nominal.Height, numerator) >= drawn.Height)
      return numerator;
  }
  return FullScale;
}
