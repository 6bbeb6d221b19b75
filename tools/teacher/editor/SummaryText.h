#pragma once
// The set's summary line: the checker's verdict and counts, in the words its report opens with.

#include "tools/teacher/library/SetInspection.h"

#include <QString>

QString SummaryOf(const TSetInspection& set);
