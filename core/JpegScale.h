#pragma once
// How much a JPEG picture is reduced while it is decoded for the size it is drawn at.

#include "core/DisplayGeometry.h"

// The size libjpeg produces for one dimension at scale numerator/8.
int ScaledDimension(int nominal, int numerator);

// The smallest DCT scale M/8 whose output still covers the size the picture is drawn at,
// so nothing is lost on screen while a large photograph costs a fraction of the work.
// Scales that cost as much as the next larger one are never chosen. A zero size asks
// for full scale.
// Returns M (8: full scale).
int ScaleNumeratorFor(TSize nominal, TSize drawn);
