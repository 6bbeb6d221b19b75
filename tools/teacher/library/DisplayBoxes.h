#pragma once
// The picture box each slot is drawn in, and how much of a picture it shows. Each slot
// has the same display mode in all three looks; the size is the largest look's, so a
// picture is judged against the most it can ever be shown at.

#include "core/DisplayGeometry.h"
#include "core/ShownPart.h"

#include <cstdint>

struct TSlotBox {
  TSize Size;
  TDisplayMode Mode;
};

TSlotBox LargestBoxOfSlot(int slot);

// What the programs' picture box decodes of a picture in this box: the whole picture at
// the drawn size for a box that fits it in, only the visible top-left part for one that
// draws it at its own size. Centring moves a fitted picture within its box but changes
// neither, and a screen of one device pixel per pixel is what the verdict is made for.
TShownPart ShownPartInBox(TSize picture, const TSlotBox& box);

// The size the programs draw the picture at in the box (what they decode it for).
TSize DrawnSize(TSize picture, const TSlotBox& box);

// The picture's pixels that can be seen in the box: all of them scaled down when the box
// fits the picture in, only the top-left part when it draws the picture at its own size.
std::int64_t ShownPixels(TSize picture, const TSlotBox& box);
