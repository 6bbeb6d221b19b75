#pragma once
// Writing baseline JPEG through libjpeg's compressor, for the tools that make picture
// sets and for tests and benchmarks that need pictures of their own. The programs never
// write pictures, so this stays out of core; it shares core's libjpeg error manager.

#include <cstddef>
#include <cstdint>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

// rgb: width * height * 3 bytes, rows top to bottom. Always baseline (sequential
// Huffman, 8-bit), never progressive; the same input gives the same bytes. Throws
// std::runtime_error ("JPEG error #<n>") when libjpeg refuses the input.
std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* rgb, int width, int height, int quality);

// For test pictures of every kind the decoder must face: other colour spaces, and any
// setting libjpeg offers, applied after its defaults (progression, subsampling, restart
// markers, arithmetic coding...).
struct TJpegEncoding {
  int Quality = 85;
  J_COLOR_SPACE InputSpace = JCS_RGB; // JCS_GRAYSCALE: 1 byte a pixel, JCS_CMYK: 4
  std::size_t RowBytes = 0;           // from one row to the next; 0: rows packed
  std::function<void(jpeg_compress_struct&)> Tune{};
};
std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* pixels, int width, int height, const TJpegEncoding& encoding);

// The same with the pixels asked for a row at a time, top to bottom (RowBytes is not used):
// a picture of camera size costs one row of memory. Each row is read before the next is asked for.
using TJpegRowSource = std::function<const std::uint8_t*(int y)>;
std::vector<std::uint8_t> EncodeJpegRows(int width, int height, const TJpegEncoding& encoding,
                                         const TJpegRowSource& rowAt);

// Bytes a pixel of that input colour space takes.
int InputComponents(J_COLOR_SPACE space);

// Writes bytes to path atomically (AtomicFile.h), replacing the file; throws TWriteFailure, a
// std::runtime_error naming the path.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
