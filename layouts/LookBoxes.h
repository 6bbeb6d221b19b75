#pragma once
// Where each look shows the four pictures of a question, read from its definition:
// the one source of these sizes for everything outside the windows themselves.

#include "layouts/Looks.h"

#include <string_view>

// The row of the control of that name, or nullptr when the window has none.
const TControlRow* ControlRow(const TWindowDefinition& window, std::string_view name);

// The row of the picture box that shows slot 0-3 of a question (Image1 to Image4).
const TControlRow& QuizPictureRow(const TLook& look, int slot);
