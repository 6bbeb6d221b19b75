/*
 * Checks where a picture lands inside its box, using a table of sizes, modes and centring. Each
 * row gives the expected rectangle relative to the box's top left corner. The output operator
 * makes a mismatch readable, and the row's text says which case failed.
 */
#include "DisplayGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const TRect& r) {
  return out << r.Width << "x" << r.Height << " at (" << r.Left << ", " << r.Top << ")";
}

namespace {

TEST(DrawnRect, PlacesThePictureByDisplayMode) {
  struct TCase {
    const char* What;
    TSize Picture;
    TSize Box;
    TDisplayMode Mode;
    bool Centred;
    TRect Drawn;
  };
  using enum TDisplayMode;
  // Sizes and offsets drop their fractions. For 1488 x 1984 in 233 x 233 the height binds, the
  // width is 1488 * 233 / 1984 = 174.75, held as 174, and the centred offset is (233 - 174) / 2 =
  // 29. Negative offsets round towards zero: (260 - 401) / 2 gives -70, not -71.
  const TCase cases[] = {
      {"portrait photo, fit centred", {1488, 1984}, {233, 233}, Fit, true, {29, 0, 174, 233}},
      {"portrait photo, fit", {1488, 1984}, {233, 233}, Fit, false, {0, 0, 174, 233}},
      {"landscape into a square", {400, 300}, {233, 233}, Fit, true, {0, 29, 233, 174}},
      {"landscape, box height binds", {600, 300}, {460, 200}, Fit, false, {0, 0, 400, 200}},
      {"portrait, box width binds", {300, 600}, {100, 400}, Fit, false, {0, 0, 100, 200}},
      {"square into a square", {500, 500}, {233, 233}, Fit, true, {0, 0, 233, 233}},
      {"square into a tall box", {500, 500}, {169, 297}, Fit, true, {0, 64, 169, 169}},
      {"wider only than the box", {300, 100}, {233, 233}, Fit, false, {0, 0, 233, 77}},
      {"small, fit: never enlarged", {100, 50}, {233, 233}, Fit, false, {0, 0, 100, 50}},
      {"small, fit centred", {100, 50}, {233, 233}, Fit, true, {66, 91, 100, 50}},
      {"small, plain", {100, 50}, {460, 260}, Plain, false, {0, 0, 100, 50}},
      {"large, plain: clipped by the box", {600, 400}, {460, 260}, Plain, false, {0, 0, 600, 400}},
      {"large, plain centred: negative offset", {600, 401}, {460, 260}, Plain, true, {-70, -70, 600, 401}},
      {"stretch fills the box", {100, 50}, {233, 233}, Stretch, false, {0, 0, 233, 233}},
      {"stretch ignores centring", {1488, 1984}, {169, 297}, Stretch, true, {0, 0, 169, 297}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(DrawnRect(c.Picture, c.Box, c.Mode, c.Centred), c.Drawn) << c.What;
}

} // namespace
