#pragma once
// What a box shows of a picture, known once the picture's nominal size is: the size in
// device pixels the whole picture is drawn at, and the part of the picture (in its own
// pixels) that lands inside the box. The decoder decodes no more than that.

#include "DisplayGeometry.h"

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

// What a box of the given size and display mode shows of a picture, on a screen with
// this many device pixels per logical pixel.
TShownPart ShownPartIn(TSize picture, TSize box, TDisplayMode mode, bool centred, double devicePixelRatio);
