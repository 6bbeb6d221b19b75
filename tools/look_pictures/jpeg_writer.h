#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace looks {

enum class ChromaSubsampling { Full444, Half420 };

// Baseline JPEG with the given quality and chroma subsampling. Throws std::runtime_error when
// libjpeg refuses.
std::vector<std::uint8_t> encodeJpeg(const QImage& picture, int quality, ChromaSubsampling chroma);

// Throws std::runtime_error when the file cannot be written.
void writeFileBytes(const QString& path, const std::vector<std::uint8_t>& bytes);

}  // namespace looks
