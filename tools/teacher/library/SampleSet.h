#pragma once
// Where the placeholders come from when the teacher gives none: the sample picture set that
// is installed with the programs, or the one in the source tree for a program run from its
// build folder.

#include <filesystem>
#include <optional>
#include <vector>

constexpr const char* const Placeholder = "neni.jpg";   // slots 0 and 1
constexpr const char* const Placeholder2 = "neni2.jpg"; // slot 2

// In order: the installed set beside this program (<prefix>/share/zrnovka/obr next to
// <prefix>/bin, or obr in the program's own folder as Windows has it), the one installed
// under the prefix it was built for, the source tree's.
std::vector<std::filesystem::path> DefaultSampleSets();

// The first folder that holds both placeholders; a folder holding obr is taken for its obr.
std::optional<std::filesystem::path> FindSampleSet(const std::vector<std::filesystem::path>& candidates);
