#pragma once
// Writing a planned picture set into an output folder: what zrnovka-prepare does after its
// plan, and what the teacher's window does when the teacher confirms a class folder's plan.

#include "tools/teacher/library/PicturePlan.h"
#include "tools/teacher/library/SetChange.h"

#include <filesystem>
#include <string>
#include <vector>

struct TWriteRun {
  int Written = 0;
  std::vector<std::string> WrittenFiles; // as the game names them, the manifest included
  bool Cancelled = false;
  bool ManifestWritten = false; // false: nothing was written at all
  // A failure of the output's disk or folder (full, read-only, gone) that stopped the run at
  // its first occurrence, in Czech; empty when the run went through or was cancelled.
  std::string StopText;
};

// Writes each planned picture the output folder may take (see MayReplace in the source), each
// atomically. Photos that cannot be read or converted are added to problems and the run goes
// on; a failure of the disk stops it. A picture from the sample set only fills a place nothing
// holds yet. journal, when given, gets the whole run as one change.
TWriteRun WritePictures(const std::filesystem::path& output, const TPicturePlan& plan, std::vector<TProblem>& problems,
                        const TRunControl& control = {}, TUndoJournal* journal = nullptr);
