#pragma once
// The plan as a teacher reads it: seed by seed, slot by slot, what comes from where and at
// what size; then the placeholders and the problems.

#include "tools/teacher/library/PicturePlan.h"

#include <string>

std::string FormatPlan(const TPicturePlan& plan);

// rerun: how to run again once they are fixed, e.g. "spusťte znovu s --update".
std::string FormatProblems(const std::vector<TProblem>& problems, const std::string& rerun);
