/*
 * Picks resident sizes out of the kernel's status text and takes heap use from the allocator's
 * statistics.
 */
#include "bench/ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace {

long ProcessStatusKiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  // "VmHWM:   2048 kB" gives 2048: stol skips the blanks and stops at the unit. A missing field
  // gives -1.
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0)
      return std::stol(line.substr(field.size() + 1));
  return -1;
}

} // namespace

long PeakMemoryKiB() { return ProcessStatusKiB("VmHWM"); }
long CurrentMemoryKiB() { return ProcessStatusKiB("VmRSS"); }

long LiveHeapKiB() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped separately and counted only in hblkhd.
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}
