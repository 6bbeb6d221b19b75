#pragma once
// The drawing tools' one random stream: the same seed gives the same pictures, byte for
// byte, on every machine. Both the generator (splitmix64) and the mapping to ranges are
// our own, because the standard library's distributions may differ between versions.

#include <cstdint>

class TRandom {
public:
  explicit TRandom(std::uint64_t seed) : State(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (State += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // Uniform in [low, high), from the top 53 bits: every double in the unit step is exact.
  double Between(double low, double high) {
    const double unit = static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53);
    return low + (high - low) * unit;
  }

  // Roughly normal around 0 with the given spread (sum of uniforms: no tails to worry about).
  double Around(double spread) { return spread * (Between(-1, 1) + Between(-1, 1) + Between(-1, 1)) / 1.7; }

  bool Chance(double probability) { return Between(0, 1) < probability; }

private:
  std::uint64_t State;
};
