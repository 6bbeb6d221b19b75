#pragma once
// The plan as a teacher reads it: seed by seed, slot by slot, what comes from where and at
// what size; then the placeholders and the problems.

#include "PicturePlan.h"

#include <string>

std::string FormatPlan(const TPicturePlan& plan);

std::string FormatProblems(const std::vector<TProblem>& problems);
