// Where a drop lands and what it holds decide what it does: one photo on a cell is that
// slot's, photos or a seed's folder on a row are distributed, a class folder is the whole set
// wherever it lands, and anything else is refused with the reason.

#include "tools/teacher/editor/DropPlan.h"
#include "core/Utf8Path.h"
#include "tests/support/JpegFixtures.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Runs a table of drops through ActionForDrop and compares the action that comes back. One scratch
// folder, filled once, serves all the cases: loose photos, a class folder with two seeds' folders
// in it, a seed's folder and a folder named after no seed. Each case joins its relative paths to
// that folder, asks for the action at its place and checks kind and target, then the seed, message
// or paths as the kind calls for. A place with neither row nor slot stands for a drop off the
// table.
struct TCase {
  const char* What;
  std::vector<std::string> Paths; // relative to the scratch folder
  TDropPlace Place;
  TDropKind Kind;
  std::string Target = {};
  int Seed = -1;
};

} // namespace

TEST(DropPlanTest, EachDropDoesWhatItsPlaceAndContentsAsk) {
  const TScratchFolder scratch;
  const std::vector<std::uint8_t> photo = GradientJpeg(400, 300);
  scratch.Write("a.jpg", photo);
  scratch.Write("b.jpg", photo);
  scratch.Write("trida/Sezam/s.jpg", photo);
  scratch.Write("trida/Len setý/l.jpg", photo);
  scratch.Write("Sezam/s.jpg", photo);
  scratch.Write("Neznama rostlina/x.jpg", photo);
  // Asked for rather than written as a number, so the cases on the placeholders' row follow the
  // table if seeds are added.
  const int placeholders = PlaceholderRow();
  using K = TDropKind;
  // clang-format off
  const std::vector<TCase> cases = {
      {"a photo on a seed's cell",            {"a.jpg"},            {0, 0},                K::PlaceInSlot, "obr/0/0.jpg"},
      {"a photo on the tall slot",            {"a.jpg"},            {38, 3},               K::PlaceInSlot, "obr/3/38.jpg"},
      {"a photo where a placeholder shows",   {"a.jpg"},            {4, 0},                K::Refused},
      {"a photo on the first placeholder",    {"a.jpg"},            {placeholders, 0},     K::PlaceInSlot, "obr/neni.jpg"},
      {"a photo on the second placeholder",   {"a.jpg"},            {placeholders, 2},     K::PlaceInSlot, "obr/neni2.jpg"},
      {"a photo on an unused cell",           {"a.jpg"},            {placeholders, 1},     K::Refused},
      {"two photos on a cell",                {"a.jpg", "b.jpg"},   {3, 2},                K::Distribute, {}, 3},
      {"a photo on the seed's name",          {"a.jpg"},            {5, std::nullopt},     K::Distribute, {}, 5},
      {"a seed's folder on another row",      {"Sezam"},            {7, 1},                K::Distribute, {}, 7},
      {"a class folder on a cell",            {"trida"},            {0, 0},                K::ClassFolder},
      {"a class folder off the table",        {"trida"},            {},                    K::ClassFolder},
      {"a seed's folder off the table",       {"Sezam"},            {},                    K::Distribute, {}, 24},
      {"a folder of no seed off the table",   {"Neznama rostlina"}, {},                    K::Refused},
      {"photos off the table",                {"a.jpg", "b.jpg"},   {},                    K::Refused},
      {"photos on the placeholders' name",    {"a.jpg", "b.jpg"},   {placeholders, std::nullopt}, K::Refused},
      {"nothing",                             {},                   {0, 0},                K::Refused},
  };
  // clang-format on
  for (const TCase& c : cases) {
    std::vector<fs::path> paths;
    for (const std::string& path : c.Paths)
      paths.push_back(scratch.Path() / PathFromUtf8(path));
    const TDropAction action = ActionForDrop(paths, c.Place);
    EXPECT_EQ(action.Kind, c.Kind) << c.What;
    // Checked for every kind: a case that leaves Target out expects an empty one, so a refused or
    // distributed drop must not name a slot's file.
    EXPECT_EQ(action.Target, c.Target) << c.What;
    // The seed is held only here; for the other kinds the -1 in the case is a filler and is not
    // compared.
    if (c.Kind == K::Distribute) {
      EXPECT_EQ(action.Seed, c.Seed) << c.What;
    }
    if (c.Kind == K::Refused) {
      EXPECT_FALSE(action.Message.isEmpty()) << c.What;
    } else {
      // An accepted drop hands on the dropped paths whole and in the same order, a folder as
      // itself and not as the photos in it.
      EXPECT_EQ(action.Paths, paths) << c.What;
    }
  }
}
