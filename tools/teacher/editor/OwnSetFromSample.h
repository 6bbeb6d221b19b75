#pragma once
// The teacher's own set made from the sample set: its pictures copied into the teacher's set
// folder, each written atomically, so that the set can then be changed while the sample set
// stays as it was installed.

#include "tools/teacher/library/SetChange.h"

#include <filesystem>

// Copies every picture a game asks for that target does not hold yet. A failed write stops at
// once (Message says why, in Czech); what was copied stays, each file whole.
TSetResult CopySampleSet(const std::filesystem::path& sampleFolder, const std::filesystem::path& target);
