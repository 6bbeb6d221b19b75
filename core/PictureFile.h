#pragma once
// Reading pictures: from a file of the picture set, or from bytes embedded in the
// program. Failures throw TPictureError with the message the player sees.

#include "DecodedPicture.h"
#include "DisplayGeometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Given the picture's nominal size, the size in device pixels it will be drawn at;
// an empty function, or a zero size, asks for full scale.
using TDrawSizeFor = std::function<TSize(int nominalWidth, int nominalHeight)>;

// Chooses the decoder by the path's extension (".jpg", any case). The whole file is
// read and understood before anything is returned.
TDecodedPicture LoadPictureFile(const std::string& path, const TDrawSizeFor& drawSize = {});

// JPEG bytes already in memory (the looks' decorative pictures).
TDecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const TDrawSizeFor& drawSize = {});
