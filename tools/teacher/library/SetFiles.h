#pragma once
// The files that make a picture set when it is copied somewhere else (published): every file
// a game asks for, and the preparation tool's list of what it made, so that a later
// zrnovka-prepare --update in the copy may replace them. Nothing else of a folder is a set's.

#include <cstddef>
#include <string>
#include <vector>

// A set's pictures are a few hundred kilobytes each; a far larger file is no picture of one,
// and is not copied.
constexpr std::size_t LargestSetFile = std::size_t{64} << 20;

// Relative, with '/' ("obr/3/7.jpg", ".zrnovka-prepare"); each once.
std::vector<std::string> SetFileNames();
