#pragma once
// The two contents the write helper puts in a file in turn, told apart byte by byte.

#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> WritePattern(std::size_t bytes, int which) {
  std::vector<std::uint8_t> pattern(bytes);
  for (std::size_t i = 0; i < bytes; ++i)
    pattern[i] = static_cast<std::uint8_t>(which == 0 ? i * 7 + 1 : i * 13 + 5);
  return pattern;
}
