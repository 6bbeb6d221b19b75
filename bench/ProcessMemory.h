#pragma once
// What the kernel and the allocator say of this process's memory, in KiB.

#include <malloc.h>

#include <fstream>
#include <string>

inline long ProcessStatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0)
      return std::stol(line.substr(field.size() + 1));
  return -1;
}

inline long PeakMemoryKiB() { return ProcessStatusKiB("VmHWM"); }
inline long CurrentMemoryKiB() { return ProcessStatusKiB("VmRSS"); }

// What the program's allocations hold right now, freed blocks not counted: unlike the
// resident size it does not depend on when the allocator gives memory back.
inline long LiveHeapKiB() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}
