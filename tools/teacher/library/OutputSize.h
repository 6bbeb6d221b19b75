#pragma once
// The size a picture is written at for its slot's box (the largest box of the slot over the
// three looks). A box that fits its picture in gets one up to twice its size, so it stays
// sharp on a screen of twice the pixel density, never enlarged; a box that draws its picture
// at its own size from the corner gets one of exactly its size, scaled to cover it and cut
// from the middle, or it would show only the photo's top-left corner.

#include "core/DisplayGeometry.h"

struct TOutputSize {
  TSize Scaled; // the whole photo scaled to this first
  TRect Cut;    // then this part of it is kept (all of it unless cropped)
  bool Cropped = false;
};

constexpr int HighDensityFactor = 2;

// upright: the photo's size as it stands after its orientation tag.
TOutputSize OutputSizeFor(int slot, TSize upright);
