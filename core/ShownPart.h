#pragma once
// What a box shows of a picture, known once the picture's nominal size is: the size in
// device pixels the whole picture is drawn at, and the part of the picture (in its own
// pixels) that lands inside the box. The decoder decodes no more than that, and the box
// draws exactly that; both map it onto the picture as decoded with ScaledPart.

#include "core/DisplayGeometry.h"

#include <functional>

struct TShownPart {
  TSize Drawn;   // zero: the picture's own size
  TRect Visible; // zero size: the whole picture

  TShownPart() = default;
  // The whole picture drawn at this size (what a fitted or stretched box shows).
  TShownPart(TSize drawn) : Drawn(drawn) {} // NOLINT(google-explicit-constructor): a size is a request
  TShownPart(TSize drawn, TRect visible) : Drawn(drawn), Visible(visible) {}
  friend bool operator==(const TShownPart&, const TShownPart&) = default;
};

// Given the picture's nominal size, what is shown of it; an empty function asks for all
// of it at full scale.
using TShownPartFor = std::function<TShownPart(int nominalWidth, int nominalHeight)>;

// A box of a given size and display mode, on a screen with this many device pixels per
// logical pixel.
struct TBoxView {
  TSize Size;
  TDisplayMode Mode = TDisplayMode::Plain;
  bool Centred = false;
  double DevicePixelRatio = 1.0;
};

// What the box shows of a picture of this nominal size; nothing, when none of it lands
// inside the box.
TShownPart ShownPartIn(TSize picture, const TBoxView& box);

// The visible part, given in the picture's nominal pixels, in the pixels of the picture as
// decoded at the scaled size: every decoded pixel that covers any of it. A part that is
// empty or lies outside the picture stands for the whole picture.
TRect ScaledPart(TRect visible, TSize nominal, TSize scaled);

// Where a decoded picture goes in the box: which of its pixels (in the scaled picture),
// where in the box they land, and at what size in device pixels they are drawn there.
struct TShownPixels {
  TRect FromScaled;
  TRect InBox; // zero size: nothing of the picture is seen
  TSize OnScreen;
};
TShownPixels ShownPixelsIn(TSize nominal, TSize scaled, const TBoxView& box);
