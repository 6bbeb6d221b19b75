#include "core/DisplayGeometry.h"
#include "core/ShownPart.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const TRect& r) {
  return out << r.Width << "x" << r.Height << " at (" << r.Left << ", " << r.Top << ")";
}

std::ostream& operator<<(std::ostream& out, const TSize& s) { return out << s.Width << "x" << s.Height; }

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

// A part of the picture in the pixels of the picture as decoded smaller: every decoded
// pixel that covers any of it, so the left and top edges round down and the right and
// bottom ones up. Rounding to the nearest pixel fails the first two rows, rounding the far
// edges down fails the first and the second, and widening a part that ends on a whole
// pixel fails the third.
TEST(ScaledPart, TakesEveryScaledPixelThatCoversThePart) {
  struct TCase {
    const char* What;
    TRect Visible;
    TSize Nominal;
    TSize Scaled;
    TRect Part;
  };
  // clang-format off
  const TCase cases[] = {
      {"edges inside pixels, near ones past half", {37, 51, 120, 90}, {301, 207},   {38, 26},   {4, 6, 16, 12}},
      {"far edges just past a pixel",              {0, 0, 8, 8},      {301, 207},   {38, 26},   {0, 0, 2, 2}},
      {"edges on whole pixels",                    {8, 16, 800, 8},   {1488, 1984}, {186, 248}, {1, 2, 100, 1}},
      {"past the picture's corner: cut there",     {290, 200, 50, 50}, {301, 207},  {38, 26},   {36, 25, 2, 1}},
      {"at full scale: the part itself",           {37, 51, 120, 90}, {301, 207},   {301, 207}, {37, 51, 120, 90}},
      {"nothing asked: the whole picture",         {},                {301, 207},   {38, 26},   {0, 0, 38, 26}},
      {"outside the picture: the whole picture",   {400, 0, 10, 10},  {301, 207},   {38, 26},   {0, 0, 38, 26}},
  };
  // clang-format on
  for (const TCase& c : cases)
    EXPECT_EQ(ScaledPart(c.Visible, c.Nominal, c.Scaled), c.Part) << c.What;
}

// What a box shows of a picture, asked before decoding (the drawn size on the screen and
// the part of the picture) and after (which decoded pixels go where in the box, at what
// size on the screen).
TEST(ShownPixelsIn, MapsTheBoxToThePartOfTheDecodedPicture) {
  struct TCase {
    const char* What;
    TSize Nominal;
    TSize Scaled;
    TBoxView Box;
    TShownPart Asked;
    TShownPixels Shown;
  };
  using enum TDisplayMode;
  // clang-format off
  const TCase cases[] = {
      {"fit centred, at 1.25 device pixels", {1488, 1984}, {186, 248}, {{233, 233}, Fit, true, 1.25},   {{218, 292}, {0, 0, 1488, 1984}}, {{0, 0, 186, 248}, {29, 0, 174, 233}, {218, 292}}},
      {"plain centred, larger than the box", {600, 401},   {600, 401}, {{460, 260}, Plain, true, 1},    {{600, 401}, {70, 70, 460, 260}}, {{70, 70, 460, 260}, {0, 0, 460, 260}, {460, 260}}},
      {"plain, at 1.5 device pixels",        {600, 401},   {600, 401}, {{460, 260}, Plain, false, 1.5}, {{900, 602}, {0, 0, 460, 260}},   {{0, 0, 460, 260}, {0, 0, 460, 260}, {690, 390}}},
      {"stretch, at twice the pixels",       {100, 50},    {100, 50},  {{233, 233}, Stretch, false, 2}, {{466, 466}, {0, 0, 100, 50}},    {{0, 0, 100, 50}, {0, 0, 233, 233}, {466, 466}}},
      {"a box of no size shows nothing",     {100, 50},    {100, 50},  {{0, 0}, Fit, false, 1},         {},                               {}},
  };
  // clang-format on
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TShownPart asked = ShownPartIn(c.Nominal, c.Box);
    EXPECT_EQ(asked.Drawn, c.Asked.Drawn);
    EXPECT_EQ(asked.Visible, c.Asked.Visible);
    const TShownPixels shown = ShownPixelsIn(c.Nominal, c.Scaled, c.Box);
    EXPECT_EQ(shown.FromScaled, c.Shown.FromScaled);
    EXPECT_EQ(shown.InBox, c.Shown.InBox);
    EXPECT_EQ(shown.OnScreen, c.Shown.OnScreen);
  }
}

} // namespace
