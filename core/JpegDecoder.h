#pragma once
// The one decoding routine behind DecodeJpeg and LoadPictureFile.

#include "core/DecodedPicture.h"
#include "core/JpegSource.h"
#include "core/ShownPart.h"

#include <cstdint>

// Decodes what the request shows of the picture that source holds. Throws TPictureError.
// workDone, when given, receives the work counted against the budget (JpegWorkBudget.h),
// whether the picture decoded or was refused.
TDecodedPicture DecodeJpegFrom(TJpegSource& source, const TShownPartFor& shownPart, std::uint64_t* workDone = nullptr);
