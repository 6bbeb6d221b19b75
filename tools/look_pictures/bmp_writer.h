#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace looks {

// An uncompressed Windows bitmap at 24 bits per pixel. Written by hand because Qt's writer picks
// the bit depth from the image format, and the layout needs exactly 24.
std::vector<std::uint8_t> encodeBmp24(const QImage& picture);

}  // namespace looks
