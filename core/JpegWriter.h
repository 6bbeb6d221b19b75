#pragma once
// Writing baseline JPEG through libjpeg's compressor, for the tools that make picture
// sets and for tests and benchmarks that need pictures of their own. The programs never
// write pictures; this lives in core only because it shares libjpeg with the decoder.

#include <cstdint>
#include <string>
#include <vector>

// rgb: width * height * 3 bytes, rows top to bottom. Always baseline (sequential
// Huffman, 8-bit), never progressive; the same input gives the same bytes. Throws
// std::runtime_error ("JPEG error #<n>") when libjpeg refuses the input.
std::vector<std::uint8_t> EncodeJpeg(const std::uint8_t* rgb, int width, int height, int quality);

// Writes bytes to path, replacing the file; throws std::runtime_error naming the path.
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
