#pragma once
// The three looks of the program: each is the design of its two windows.

#include "WindowDefinition.h"

struct TLook {
  const TWindowDefinition& QuizWindow;
  const TWindowDefinition& StartPage;
};

const TLook& SplashLook();
const TLook& PanelsLook();
const TLook& BackdropLook();
