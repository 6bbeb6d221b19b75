#pragma once
// One look at a set: the checker's inspection and the stamp of its files taken just before,
// so a change made while the checker reads shows as a difference on the next look.

#include "tools/teacher/editor/SetStamp.h"
#include "tools/teacher/library/SetInspection.h"

#include <filesystem>

struct TSetSnapshot {
  TSetInspection Inspection;
  TSetStamp Stamp;
};

// Only reads; slow for large photos (the checker decodes each), so the window runs it on a
// worker thread.
TSetSnapshot TakeSnapshot(const std::filesystem::path& setFolder);
