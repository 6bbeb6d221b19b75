#pragma once
// Reading pictures: from a file of the picture set, or from bytes embedded in the
// program. Failures throw TPictureError with the message the player sees.

#include "core/DecodedPicture.h"
#include "core/ShownPart.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Whether the path names a JPEG picture: its last component ends in ".jpg" or ".jpeg", in
// any case. Every reader of pictures chooses its decoder by this.
bool HasJpegExtension(const std::string& path);

// Refuses a path without a JPEG extension. Only a regular file is a picture; the file is
// read as a stream and understood before anything is returned.
TDecodedPicture LoadPictureFile(const std::string& path, const TShownPartFor& shownPart = {});

// JPEG bytes already in memory (the looks' decorative pictures).
TDecodedPicture DecodeJpeg(const std::uint8_t* data, std::size_t size, const TShownPartFor& shownPart = {});
