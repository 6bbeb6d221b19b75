#pragma once
// A reproducible random stream: the same seed gives the same pictures, byte for byte,
// on every run. Only std::mt19937's output is specified by the standard, so the mapping
// to ranges is our own rather than the library's distributions.

#include <cstdint>
#include <random>

class TRandom {
public:
  explicit TRandom(std::uint32_t seed) : Engine(seed) {}

  // Uniform in [low, high).
  double Between(double low, double high) { return low + (high - low) * (Engine() / 4294967296.0); }

  // Roughly normal around 0 with the given spread (sum of uniforms: no tails to worry about).
  double Around(double spread) { return spread * (Between(-1, 1) + Between(-1, 1) + Between(-1, 1)) / 1.7; }

  bool Chance(double probability) { return Between(0, 1) < probability; }

private:
  std::mt19937 Engine;
};
