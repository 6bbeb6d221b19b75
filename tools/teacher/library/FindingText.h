#pragma once
// A finding in words a teacher can act on (Czech, like the game): what is wrong, and the
// command or step that puts it right.

#include "tools/teacher/library/FileInspection.h"
#include "tools/teacher/library/FixCommands.h"

#include <string>

struct TFindingText {
  std::string Cause; // one or two sentences
  std::string Fix;   // commands to run in the checked folder, one a line, or what to do; may be empty
};

// path: the file as the game names it ("obr/0/7.jpg"); box: the box it is judged against;
// shell: the one the fix's commands are for.
TFindingText ExplainFinding(TFinding finding, const TFileInspection& inspection, const std::string& path,
                            const TSlotBox& box, TShell shell = HostShell);

// A few words for the list of every file: "v pořádku", or each finding's short name.
std::string ShortState(const TFileInspection& inspection);
