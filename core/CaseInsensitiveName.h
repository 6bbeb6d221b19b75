#pragma once
// Names compared as a player reads them: "7.JPG" and "7.jpg", ".Jpeg" and ".jpeg" are the
// same name. Only ASCII letters fold; every other byte (the UTF-8 of a Czech letter among
// them) must be the same.

#include <string_view>

bool EqualIgnoringCase(std::string_view a, std::string_view b);
