/*
 * Holds the appearance table that the picture views draw from. A caller takes the whole table by
 * reference and picks a row by seed number; DrawView then hands that row to one of four views. The
 * views turn the millimetre sizes into a pixel scale and pass the row on to DrawSeed. Nothing here
 * depends on the picture's size or on random numbers, so editing one row affects only that seed's
 * pictures.
 */
#include "tools/generators/sample_set/SeedLooks.h"

// The table is a function-local static, so it is built once, on the first call, and its QColor
// values need no start-up initialisation order. Callers index it with operator[], which does not
// check the range, so a seed number must lie in 0..38.
const std::array<TSeedLook, 39>& SeedLooks() {
  using enum TOutline;
  // A row's position is its index; the numbers in the comments are not checked, so inserting or
  // moving a row gives every seed after it another's look. A 40th row fails to compile, but a
  // missing one leaves a zeroed entry at the end, and the views divide by its length and width.
  // Gloss and variation are neighbouring doubles, so swapping them goes unnoticed. Surface flags
  // combine by OR: Hilum | Wrinkled is 256 + 1 = 257. Lengths also choose layouts: in
  // RowWithScaleView lupin at 10 mm gets 4 seeds, wheat at 6.5 gets 6 and flax at 4.5 gets 8.
  static const std::array<TSeedLook, 39> looks = {{
      /*  0 broad bean */ {Oval, 17, 12.5, QColor(0x9b, 0x77, 0x4a), QColor(0x22, 0x1a, 0x14), Hilum | Wrinkled, 0.15,
                           0.25},
      /*  1 chickpea */ {Beaked, 9, 8, QColor(0xd9, 0xb8, 0x86), QColor(0xb0, 0x8a, 0x58), Knobbly, 0.05, 0.15},
      /*  2 sorghum */ {Oval, 4.2, 3.8, QColor(0xa5, 0x4e, 0x2a), QColor(0xe8, 0xc8, 0x9a), Hilum, 0.55, 0.25},
      /*  3 lentil */ {Lens, 6, 6, QColor(0x9a, 0x8a, 0x56), QColor(0x6f, 0x60, 0x3a), Mottled, 0.2, 0.2},
      /*  4 red split lentil */ {Lens, 4.5, 4.5, QColor(0xe0, 0x78, 0x3a), QColor(0xf0, 0x9a, 0x58), Smooth, 0.1, 0.1},
      /*  5 common bean */ {Kidney, 13, 7.5, QColor(0xef, 0xe7, 0xd4), QColor(0x8a, 0x7a, 0x5c), Hilum, 0.35, 0.08},
      /*  6 marrowfat pea */
      {Oval, 8, 7.4, QColor(0x86, 0x9e, 0x4c), QColor(0x5a, 0x6e, 0x2c), Wrinkled | Hilum, 0.1, 0.2},
      /*  7 green field pea */ {Oval, 7, 6.7, QColor(0x94, 0xb0, 0x5c), QColor(0x6c, 0x84, 0x3a), Hilum, 0.35, 0.15},
      /*  8 yellow field pea */ {Oval, 7, 6.7, QColor(0xe4, 0xc6, 0x62), QColor(0xb8, 0x98, 0x44), Hilum, 0.35, 0.12},
      /*  9 grey field pea */
      {Oval, 6, 5.4, QColor(0x7e, 0x6c, 0x54), QColor(0x3c, 0x30, 0x26), Speckled | Hilum, 0.2, 0.3},
      /* 10 two-row barley */
      {Spindle, 9.5, 4, QColor(0xd9, 0xbb, 0x76), QColor(0xa8, 0x8a, 0x4c), HuskRibs, 0.2, 0.15},
      /* 11 six-row barley */
      {Spindle, 9, 3.6, QColor(0xcf, 0xb6, 0x78), QColor(0x9c, 0x84, 0x4a), HuskRibs | Curved, 0.2, 0.2},
      /* 12 dent maize */ {Wedge, 12, 8.5, QColor(0xe6, 0xae, 0x2c), QColor(0xf6, 0xe8, 0xb8), Dent, 0.3, 0.12},
      /* 13 flint maize */ {Wedge, 9.5, 9, QColor(0xe3, 0x90, 0x1c), QColor(0xf2, 0xb8, 0x3c), Smooth, 0.6, 0.15},
      /* 14 popcorn */ {Teardrop, 7, 5, QColor(0xf0, 0xc0, 0x40), QColor(0xfa, 0xe6, 0xa0), Smooth, 0.9, 0.12},
      /* 15 amaranth */ {Lens, 1.3, 1.2, QColor(0xe4, 0xcf, 0x94), QColor(0xbf, 0xa2, 0x62), Smooth, 0.9, 0.15},
      /* 16 lupin */ {Oval, 10, 9, QColor(0xe6, 0xda, 0xbc), QColor(0x9e, 0x86, 0x66), Mottled | Hilum, 0.25, 0.12},
      /* 17 hulled oat */ {Spindle, 13, 3.2, QColor(0xe4, 0xd2, 0x9c), QColor(0xb8, 0xa0, 0x66), HuskRibs, 0.3, 0.1},
      /* 18 naked oat */
      {Spindle, 8, 2.4, QColor(0xcf, 0xb4, 0x86), QColor(0x9c, 0x82, 0x58), Crease | Hairy, 0.1, 0.12},
      /* 19 buckwheat */ {Triangle, 6, 4.6, QColor(0x4c, 0x3c, 0x30), QColor(0x8a, 0x76, 0x60), Ridges, 0.45, 0.2},
      /* 20 millet */ {Oval, 2.8, 2.2, QColor(0xea, 0xcf, 0x78), QColor(0xc4, 0xa4, 0x4c), Smooth, 0.8, 0.15},
      /* 21 grey millet */ {Oval, 2.8, 2.2, QColor(0xa6, 0xa0, 0x92), QColor(0x78, 0x72, 0x66), Smooth, 0.75, 0.15},
      /* 22 wheat */ {Oval, 6.5, 3.6, QColor(0xb8, 0x80, 0x44), QColor(0x7a, 0x50, 0x26), Crease | Hairy, 0.15, 0.15},
      /* 23 rice */ {Spindle, 8.5, 3.2, QColor(0xd6, 0xa8, 0x48), QColor(0xa0, 0x74, 0x26), HuskRibs, 0.35, 0.12},
      /* 24 sesame */ {Teardrop, 3.2, 2, QColor(0xef, 0xe2, 0xc2), QColor(0xc8, 0xb4, 0x8a), Ridges, 0.3, 0.1},
      /* 25 soybean */ {Oval, 7, 6.4, QColor(0xe6, 0xcc, 0x7c), QColor(0x8c, 0x6a, 0x3c), Hilum, 0.3, 0.1},
      /* 26 triticale */
      {Oval, 8.5, 3.6, QColor(0xb4, 0x8a, 0x5a), QColor(0x76, 0x56, 0x34), Crease | Wrinkled | Hairy, 0.1, 0.15},
      /* 27 vetch */ {Oval, 5, 4.7, QColor(0x40, 0x3a, 0x34), QColor(0x6e, 0x64, 0x56), Mottled | Hilum, 0.3, 0.2},
      /* 28 rye */ {Spindle, 7.5, 2.6, QColor(0x8e, 0x95, 0x74), QColor(0x60, 0x66, 0x4a), Crease | Hairy, 0.15, 0.2},
      /* 29 camelina */ {Oval, 1.8, 1, QColor(0xb5, 0x62, 0x2c), QColor(0x7c, 0x3e, 0x1a), Smooth, 0.3, 0.15},
      /* 30 rapeseed */ {Oval, 2, 1.9, QColor(0x30, 0x27, 0x24), QColor(0x5a, 0x34, 0x2a), Smooth, 0.45, 0.2},
      /* 31 safflower */ {Angular, 7, 4.6, QColor(0xf2, 0xed, 0xe0), QColor(0xb8, 0xae, 0x98), Ridges, 0.35, 0.06},
      /* 32 white mustard */ {Oval, 2.5, 2.4, QColor(0xe8, 0xcc, 0x82), QColor(0xc4, 0xa4, 0x5c), Smooth, 0.3, 0.12},
      /* 33 flax */ {Teardrop, 4.5, 2.3, QColor(0x8c, 0x4e, 0x22), QColor(0xc0, 0x84, 0x4c), Smooth, 1.0, 0.15},
      /* 34 poppy */ {Kidney, 1.1, 0.9, QColor(0x7a, 0x86, 0x9a), QColor(0x56, 0x60, 0x72), Smooth, 0.3, 0.2},
      /* 35 oil radish */ {Oval, 3.6, 2.8, QColor(0x9c, 0x6a, 0x44), QColor(0x6c, 0x44, 0x28), Wrinkled, 0.15, 0.25},
      /* 36 sunflower */
      {Teardrop, 11, 5, QColor(0x2a, 0x2a, 0x2c), QColor(0xc8, 0xc8, 0xc4), Striped | Ridges, 0.35, 0.1},
      /* 37 hemp */ {Oval, 4.6, 3.6, QColor(0x80, 0x86, 0x6a), QColor(0x4c, 0x50, 0x3c), Mottled | Ridges, 0.45, 0.15},
      // No reference for this one: a plausible generic seed, a stand-in (see sample/README.md).
      /* 38 Kramve */ {Oval, 5, 3.4, QColor(0x8b, 0x6b, 0x4a), QColor(0x5a, 0x42, 0x2c), Hilum, 0.3, 0.15},
  }};
  // The reference stays valid until the program's static objects are destroyed, so callers may
  // keep references to single rows, as DrawView does, without copying them.
  return looks;
}
