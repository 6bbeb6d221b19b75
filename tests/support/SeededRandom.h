#pragma once
// A reproducible random source for tests: a seeded engine that counts its re-seeds.

#include "core/RandomSource.h"

#include <random>

class TSeededRandom : public IRandomSource {
public:
  explicit TSeededRandom(unsigned seed) : Engine(seed) {}
  void Reseed() override { ++Reseeds; }
  int Next(int count) override { return std::uniform_int_distribution<int>(0, count - 1)(Engine); }
  int Reseeds = 0;

private:
  std::mt19937 Engine;
};
