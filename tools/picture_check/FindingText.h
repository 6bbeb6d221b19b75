#pragma once
// A file's state in words a teacher can act on (Czech, like the game).

#include "FileInspection.h"

#include <string>

// "v pořádku", or every finding in order, joined by "; ". box: the box the file was
// judged against, named in the text about an oversized picture.
std::string StateText(const TFileInspection& inspection, const TSlotBox& box);
