#pragma once
// The one decoding routine behind DecodeJpeg and LoadPictureFile.

#include "core/DecodedPicture.h"
#include "core/JpegSource.h"
#include "core/ShownPart.h"

// Decodes what the request shows of the picture that source holds. Throws TPictureError.
TDecodedPicture DecodeJpegFrom(TJpegSource& source, const TShownPartFor& shownPart);
