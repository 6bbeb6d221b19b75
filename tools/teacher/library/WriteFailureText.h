#pragma once
// A failed write into a picture set in words a teacher can act on (Czech): a full disk is
// called a full disk, not a bad photo.

#include "jpegkit/AtomicFile.h"

#include <string>

// One sentence naming the file (as given, e.g. "obr/3/7.jpg"), the cause and what to do.
std::string WriteFailureText(const TWriteOutcome& outcome, const std::string& file);

// Whether the failure concerns the whole disk or folder, so that writing further files there
// is pointless and the step stops (full, read-only, gone).
bool StopsTheStep(const TWriteOutcome& outcome);
