#pragma once
// What the system and the allocator say of this process's memory, in KiB: from procfs and
// glibc on Linux (ProcessMemoryLinux.cpp), from the process's counters and the C library's
// heap on Windows (ProcessMemoryWindows.cpp).

// The most resident at any moment so far (VmHWM; the peak working set).
long PeakMemoryKiB();
// Resident now (VmRSS; the working set).
long CurrentMemoryKiB();
// What the program's allocations hold right now, freed blocks not counted: unlike the
// resident size it does not depend on when the allocator gives memory back.
long LiveHeapKiB();
