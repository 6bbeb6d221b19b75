#pragma once

#include <QImage>
#include <QSize>

namespace looks {

inline constexpr QRgb kPatternYellow = 0xFFFFFF00;
inline constexpr QRgb kPatternLightYellow = 0xFFFFFF80;

// Light yellow grains in a diamond lattice on yellow. Pixel by pixel, without anti-aliasing,
// because the layout allows exactly these two colours.
QImage drawGrainPattern(QSize size);

}  // namespace looks
