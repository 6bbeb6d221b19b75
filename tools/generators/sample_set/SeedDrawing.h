#pragma once
// Drawing one seed: its outline shaded as a solid lit from the upper left, its surface
// marks, its shadow. Each call varies size, colour and tilt a little, as real seeds do.

#include "tools/generators/common/Random.h"
#include "tools/generators/sample_set/SeedLooks.h"

#include <QPainter>

struct TSeedPlacement {
  QPointF Centre;
  double AngleDegrees = 0; // 0: the seed's length runs left to right
  double PixelsPerMm = 10;
};

void DrawSeed(QPainter& painter, const TSeedLook& look, const TSeedPlacement& placement, TRandom& random);
