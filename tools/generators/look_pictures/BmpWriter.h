#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// An uncompressed Windows bitmap at 24 bits per pixel, 72 dpi, as the layout names it.
std::vector<std::uint8_t> EncodeBmp24(const QImage& picture);
