#pragma once
// Where a picture box draws its picture, by the box's display mode. Pure integer
// arithmetic so the result is the same to the pixel everywhere.

struct TSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TDisplayMode { Plain, Fit, Stretch };

// The rectangle, relative to the box's top-left corner, that the picture is drawn
// into. Centring applies to plain and fit; a stretched picture always fills the box.
TRect DrawnRect(TSize picture, TSize box, TDisplayMode mode, bool centred);
