#pragma once
// Integer division rounded up, for a numerator of zero or more and a positive denominator.

#include <concepts>

template <std::integral T> constexpr T CeilDiv(T numerator, T denominator) {
  return (numerator + denominator - 1) / denominator;
}
