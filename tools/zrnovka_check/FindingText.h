#pragma once
// A finding in words a teacher can act on (Czech, like the game): what is wrong, and the
// command or step that puts it right.

#include "FileInspection.h"

#include <string>

struct TFindingText {
  std::string Cause; // one or two sentences
  std::string Fix;   // a command to run in the checked folder, or what to do; may be empty
};

// path: the file as the game names it ("obr/0/7.jpg"); box: the box it is judged against.
TFindingText ExplainFinding(TFinding finding, const TFileInspection& inspection, const std::string& path,
                            const TSlotBox& box);

// A few words for the list of every file: "v pořádku", or each finding's short name.
std::string ShortState(const TFileInspection& inspection);
