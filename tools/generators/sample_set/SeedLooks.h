#pragma once
// What each seed of the catalogue looks like, after the real crop's seed: outline, size
// in millimetres (so seeds keep their sizes relative to each other), colours and surface.
// Indexed like the catalogue.

#include <QColor>

#include <array>

enum class TOutline {
  Oval,     // wheat, soybean, millet: an ellipse
  Kidney,   // common bean, poppy: an ellipse notched on one side
  Lens,     // lentil, amaranth: a flat disc, seen face on or tilted
  Teardrop, // flax, sesame, sunflower: one end pointed
  Spindle,  // husked grains: pointed at both ends
  Wedge,    // maize: broad crown, narrow tip
  Triangle, // buckwheat: a three-sided nut
  Angular,  // safflower: four-cornered, truncated at the top
  Beaked,   // chickpea: round with a beak
};

enum TSurface : unsigned {
  Smooth = 0,
  Wrinkled = 1u << 0, // marrowfat pea
  Knobbly = 1u << 1,  // chickpea
  Striped = 1u << 2,  // sunflower
  Mottled = 1u << 3,  // hemp, lupin, vetch
  Speckled = 1u << 4, // field pea
  Crease = 1u << 5,   // wheat, rye, triticale: the furrow down the grain
  HuskRibs = 1u << 6, // hulled oat, barley, rice: the husk's veins
  Dent = 1u << 7,     // dent maize: the dimpled crown
  Hilum = 1u << 8,    // legumes: the scar where the seed was attached
  Ridges = 1u << 9,   // safflower, buckwheat, hemp: edges seen as lines
  Hairy = 1u << 10,   // naked oat, wheat: the brush at one end
  Curved = 1u << 11,  // six-row barley: the twisted lateral grains
};

struct TSeedLook {
  TOutline Outline;
  double LengthMm;
  double WidthMm;
  QColor Base;
  QColor Second; // stripes, mottles, crown, husk veins, hilum
  unsigned Surface;
  double Gloss;     // 0 matte .. 1 shiny
  double Variation; // how much seeds of one sample differ in colour (0..1)
};

const std::array<TSeedLook, 39>& SeedLooks();
