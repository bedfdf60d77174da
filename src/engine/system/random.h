#pragma once

#include <cstdint>

namespace kobalune {

// A seeded sequence that is the same on every machine.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed) : state(seed) {}

  // From `min` up to but without `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  uint64_t Next();

  uint64_t state;
};

// The game's one source of chance.
namespace Random {

void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace kobalune
