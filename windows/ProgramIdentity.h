#pragma once
// How the desktop knows the program: its icon, and the desktop entry it was installed
// with, so that a taskbar shows its two windows as one program.

class TApplication;

void ApplyProgramIdentity(TApplication& application, const char* programPath);
