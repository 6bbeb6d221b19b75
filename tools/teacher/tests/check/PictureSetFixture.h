#pragma once
// Pictures and picture sets the checker's tests make for themselves in a temporary folder.

#include "tests/support/ScratchFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A complete picture set in folder: every file a game asks for, small and fine.
void WriteCompleteSet(const TScratchFolder& folder);

// The JPEG cut in the middle of its first scan's data, as an interrupted copy leaves it.
std::vector<std::uint8_t> CutHalfwayThroughTheData(const std::vector<std::uint8_t>& jpeg);
