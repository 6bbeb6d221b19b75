#pragma once
// The checker's verdict on the set in a folder, as zrnovka-check prints it; the preparation
// tool ends with it too.

#include "tools/teacher/library/Report.h"

#include <filesystem>
#include <iosfwd>

// Exit statuses: 0 every picture a game needs loads, 1 some do not, 2 the check could
// not be made (a wrong argument).
constexpr int ExitAllLoad = 0;
constexpr int ExitSomeDoNotLoad = 1;
constexpr int ExitCannotCheck = 2;

// folder: the one holding obr. A folder that is missing or no folder is reported to errors.
int CheckSetFolder(const std::filesystem::path& folder, const TReportOptions& options, std::ostream& out,
                   std::ostream& errors);
