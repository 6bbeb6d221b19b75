#include "JpegScale.h"

namespace {

// 3/8, 5/8, 6/8 and 7/8 have slow inverse DCTs: the next fast scale up costs less even
// though it decodes more pixels.
constexpr int FastNumerators[] = {1, 2, 4, 8};

} // namespace

int ScaledDimension(int nominal, int numerator) {
  return static_cast<int>((static_cast<long long>(nominal) * numerator + 7) / 8);
}

int ScaleNumeratorFor(TSize nominal, TSize drawn) {
  constexpr int FullScale = 8;
  if (drawn.Width <= 0 || drawn.Height <= 0)
    return FullScale;
  for (const int numerator : FastNumerators) {
    if (ScaledDimension(nominal.Width, numerator) >= drawn.Width &&
        ScaledDimension(nominal.Height, numerator) >= drawn.Height)
      return numerator;
  }
  return FullScale;
}
