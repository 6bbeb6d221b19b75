#pragma once
// The checker's report, problems first: the verdict and the counts, then each file that
// needs attention with its cause and its fix, then files no game reads; every file with
// its state only when asked for.

#include "tools/teacher/library/FixCommands.h"
#include "tools/teacher/library/SetInspection.h"

#include <string>

struct TReportOptions {
  bool ListEveryFile = false;
  TShell Shell = HostShell; // the fixes' commands are for it
};

std::string FormatReport(const TSetInspection& set, const TReportOptions& options = {});
