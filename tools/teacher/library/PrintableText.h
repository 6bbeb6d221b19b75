#pragma once
// File names are whatever a copy left behind; printed raw, a name holding terminal control
// sequences could retitle or clear the teacher's terminal.

#include <string>
#include <string_view>

// The text with every control character (C0, DEL, C1) and every byte that is not part of
// valid UTF-8 written as \xNN; other characters, Czech letters included, stay as they are.
std::string Printable(std::string_view text);
