#pragma once
// The looks of the program: each is the design of its two windows.

#include "layouts/WindowDefinition.h"

#include <span>
#include <string_view>

struct TLook {
  const TWindowDefinition& QuizWindow;
  const TWindowDefinition& StartPage;
};

// Each look's definitions (layouts/<look>/<Look>Look.cpp), for code that wants that one look.
const TLook& SplashLook();
const TLook& PanelsLook();
const TLook& BackdropLook();

struct TNamedLook {
  std::string_view Name; // the program is seedquiz-<Name>
  const TLook& Look;
};

// Every look, in the order of their programs: the table in layouts/AllLooks.cpp, held to the
// list in layouts/Looks.cmake.
std::span<const TNamedLook> AllLooks();

// The look of that name; throws std::invalid_argument for any other.
const TLook& LookNamed(std::string_view name);
