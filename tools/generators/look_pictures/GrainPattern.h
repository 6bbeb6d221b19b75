#pragma once

#include <QImage>
#include <QSize>

inline constexpr QRgb PatternYellow = 0xFFFFFF00;
inline constexpr QRgb PatternLightYellow = 0xFFFFFF80;

// Light yellow grains in a diamond lattice on yellow. Pixel by pixel, without anti-aliasing,
// because the layout allows exactly these two colours.
QImage DrawGrainPattern(QSize size);
