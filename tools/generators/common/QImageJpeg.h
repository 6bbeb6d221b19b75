#pragma once
// The drawing tools' pictures written as baseline JPEG with optimised Huffman tables.

#include <QImage>

#include <cstdint>
#include <vector>

// Half: the colour at half resolution both ways, libjpeg's default. Full: every pixel's own.
enum class TChromaResolution { Half, Full };

// The same picture gives the same bytes. Throws std::runtime_error when libjpeg refuses.
std::vector<std::uint8_t> EncodeJpeg(const QImage& picture, int quality,
                                     TChromaResolution chroma = TChromaResolution::Half);
