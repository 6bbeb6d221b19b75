#pragma once
// Where each look shows the four pictures of a question, read from its definition:
// the one source of these sizes for everything outside the windows themselves.

#include "Looks.h"

#include <array>
#include <string_view>

struct TNamedLook {
  std::string_view Name; // "splash", "panels", "backdrop": the program is seedquiz-<Name>
  const TLook& Look;
};

// The three looks, in the order of their programs.
const std::array<TNamedLook, 3>& AllLooks();

// The look of that name; throws std::invalid_argument for any other.
const TLook& LookNamed(std::string_view name);

// The row of the picture box that shows slot 0-3 of a question (Image1 to Image4).
const TControlRow& QuizPictureRow(const TLook& look, int slot);
