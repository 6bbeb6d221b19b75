#pragma once
// Where the game's draws come from, so tests can replay a game exactly.

#include <memory>

class IRandomSource {
public:
  virtual ~IRandomSource() = default;
  // Called once before the candidates of one draw are taken.
  virtual void Reseed() = 0;
  // A value uniformly distributed over 0 .. count-1.
  virtual int Next(int count) = 0;
};

// The program's source: re-seeded from a high-resolution clock at every draw.
std::unique_ptr<IRandomSource> MakeClockRandomSource();
