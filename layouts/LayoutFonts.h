#pragma once
// The few fonts the looks are drawn in.

#include "layouts/WindowDefinition.h"

namespace LayoutFonts {
constexpr TFontStyle Times16(TColour colour = Colours::SystemText) {
  return {"Times New Roman", 16, true, true, colour};
}
constexpr TFontStyle Times13(TColour colour) { return {"Times New Roman", 13, true, true, colour}; }
constexpr TFontStyle Arial21(TColour colour) { return {"Arial", 21, true, true, colour}; }
inline constexpr TFontStyle StartPageDefault{"MS Sans Serif", 11, false, false, Colours::SystemText};
} // namespace LayoutFonts
