/*
 * One Mersenne Twister serves each draw: Reseed restarts it from the clock, and calls to Next
 * continue that sequence.
 */
#include "core/RandomSource.h"

#include <chrono>
#include <random>

namespace {

class TClockRandomSource final : public IRandomSource {
public:
  void Reseed() override {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Engine.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
  }
  // Both bounds are inclusive, so count must be at least 1.
  int Next(int count) override { return std::uniform_int_distribution<int>(0, count - 1)(Engine); }

private:
  std::mt19937 Engine;
};

} // namespace

std::unique_ptr<IRandomSource> MakeClockRandomSource() { return std::make_unique<TClockRandomSource>(); }
