#pragma once
// Reading pictures: from a file of the picture set, or from bytes embedded in the
// program. Failures throw TPictureError with the message the player sees.

#include "DecodedPicture.h"
#include "ShownPart.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Chooses the decoder by the path's extension (".jpg", any case). Only a regular file is
// a picture; the file is read as a stream and understood before anything is returned.
TDecodedPicture LoadPictureFile(const std::string& path, const TShownPartFor& shownPart = {});

// JPEG bytes already in memory (the looks' decorative pictures).
TDecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const TShownPartFor& shownPart = {});
