#include "bench/ProcessMemory.h"

#include <malloc.h>
#include <windows.h>

#include <psapi.h> // after windows.h, whose types it uses

namespace {

PROCESS_MEMORY_COUNTERS Counters() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
    counters = {};
  return counters;
}

} // namespace

long PeakMemoryKiB() { return static_cast<long>(Counters().PeakWorkingSetSize / 1024); }
long CurrentMemoryKiB() { return static_cast<long>(Counters().WorkingSetSize / 1024); }

// The C library allocates from its own heap; the blocks in use are counted one by one.
long LiveHeapKiB() {
  _HEAPINFO entry{};
  unsigned long long used = 0;
  while (_heapwalk(&entry) == _HEAPOK)
    if (entry._useflag == _USEDENTRY)
      used += entry._size;
  return static_cast<long>(used / 1024);
}
