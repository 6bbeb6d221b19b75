#pragma once
// The one decoding routine behind DecodeJpeg and LoadPictureFile.

#include "DecodedPicture.h"
#include "JpegSource.h"
#include "ShownPart.h"

// Decodes what the request shows of the picture that source holds. Throws TPictureError.
TDecodedPicture DecodeJpegFrom(TJpegSource& source, const TShownPartFor& shownPart);
