/*
 * Runs the program with both windows of the panels look.
 */
#include "Looks.h"
#include "Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, PanelsLook().QuizWindow, PanelsLook().StartPage); }
