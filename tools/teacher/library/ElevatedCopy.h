#pragma once
// Starting the elevated step (PcSetCopy.h) from the teacher's side and waiting for it:
// pkexec on Linux (ElevatedCopyPosix.cpp), ShellExecute's "runas" on Windows
// (ElevatedCopyWindows.cpp), which asks through UAC.

#include <filesystem>
#include <string>

struct TElevatedRun {
  int Status = -1;    // the step's exit status, or ElevationRefused / ElevationUnavailable
  std::string Errors; // what the step wrote to its errors, where the system passes them on
};

// Not elevated: the password was not given, or the dialog was cancelled.
constexpr int ElevationRefused = 126;
// No way to elevate, or the step is not installed.
constexpr int ElevationUnavailable = 127;

TElevatedRun RunPcSetCopy(const std::filesystem::path& set);
