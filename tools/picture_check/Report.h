#pragma once
// The checker's report: every file a game can ask for with its state, grouped by folder,
// then a short summary a teacher can act on.

#include "SetInspection.h"

#include <string>

std::string FormatReport(const TSetInspection& set);
