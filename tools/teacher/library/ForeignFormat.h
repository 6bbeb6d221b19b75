#pragma once
// What a file that is not a JPEG is, by its first bytes: the checker names it, and a dropped
// file that is no photo is called what it is.

#include <cstdint>
#include <string>
#include <vector>

// "PNG", "GIF", "BMP", "TIFF", "WebP", "HEIC", "AVIF", "PDF"; empty when not known.
std::string ForeignFormat(const std::vector<std::uint8_t>& bytes);

// For a video: its container's name ("MP4", "QuickTime", "AVI", "Matroska", "MPEG"); empty
// for anything else, HEIC photos (which share MP4's container) included.
std::string VideoFormat(const std::vector<std::uint8_t>& bytes);
