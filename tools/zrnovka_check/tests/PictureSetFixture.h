#pragma once
// Pictures and picture sets the checker's tests make for themselves in a temporary folder.

#include "PictureFixtures.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The JPEG with an "Exif" APP1 segment right after its start marker whose first directory
// holds the Orientation tag (or only another tag when orientation is 0).
std::vector<std::uint8_t> WithExifOrientation(std::vector<std::uint8_t> jpeg, int orientation, bool bigEndian);

// The first count bytes.
std::vector<std::uint8_t> FirstBytes(const std::vector<std::uint8_t>& bytes, std::size_t count);

// Where the entropy-coded data of the first scan starts.
std::size_t ScanDataStart(const std::vector<std::uint8_t>& jpeg);

// A complete picture set in folder: every file a game asks for, small and fine.
void WriteCompleteSet(const TScratchFolder& folder);
