#pragma once
// The text of the error report the player reads, shared by the programs' report and the
// picture-set checker, which quotes it word for word.

#include <string>

// The message (UTF-8), with a full stop added when its last character sorts after the full
// stop: a letter or a digit, and any letter beyond ASCII, whose last byte is 0x80 or more.
std::string ErrorReportText(std::string message);
