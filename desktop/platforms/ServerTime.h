#pragma once
// The X server stamps events with its 32-bit millisecond clock, which wraps every 49.7 days
// of uptime; a program that outlives a wrap must not take every later time for an earlier one.

#include <cstdint>

// Whether server time `earlier` came before `later`, read as serial numbers: the one that lies
// less than half the clock's range behind the other is the earlier. Only the low 32 bits count.
constexpr bool IsServerTimeBefore(unsigned long long earlier, unsigned long long later) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(earlier) - static_cast<std::uint32_t>(later)) < 0;
}
