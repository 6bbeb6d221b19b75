#pragma once
// Photos in the formats phones write, made with the formats' own encoders; each exists
// only when the tool is built with that format's library.

#include <QImage>

#include <cstdint>
#include <vector>

#ifdef ZRNOVKA_WITH_LIBHEIF
// HEVC-coded HEIC of the picture as it stands. It needs libheif with an HEVC encoder (x265);
// the Windows build's only decodes, so the tests read QuarteredHeic instead.
std::vector<std::uint8_t> HeicBytes(const QImage& picture);
#endif

// QuarteredPicture(300, 400) as a HEIC made once (photos/README.md).
std::vector<std::uint8_t> QuarteredHeic();

#ifdef ZRNOVKA_WITH_LIBWEBP
// Lossy WebP of the upright picture stored turned as a camera stores it, with an EXIF chunk
// whose Orientation tag (1, 3, 6 or 8) turns it back.
std::vector<std::uint8_t> WebpBytes(const QImage& upright, int orientation);
#endif
