#pragma once
// What the kernel says of this process's memory, in KiB.

#include <fstream>
#include <string>

inline long ProcessStatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

inline long PeakMemoryKiB() { return ProcessStatusKiB("VmHWM"); }
inline long CurrentMemoryKiB() { return ProcessStatusKiB("VmRSS"); }
