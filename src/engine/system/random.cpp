/*
 * Mixes a seeded counter into 64-bit words and cuts these down to ints and floats; the free
 * functions share one source, so an extra draw anywhere shifts what later callers get.
 */
#include "engine/system/random.h"

namespace kobalune {

// A counter put through a mixing function (SplitMix64).
uint64_t RandomSource::Next() {
  uint64_t bits = state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31U);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits, because the distance between two ints can exceed the largest int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
  constexpr unsigned kFloatBits = 24;
  // 24 bits fit a float exactly, which keeps `unit` below 1.
  const float unit = static_cast<float>(Next() >> (64 - kFloatBits)) / (1U << kFloatBits);
  return min + (max - min) * unit;
}

namespace Random {
namespace {

RandomSource source(0);

}  // namespace

void Seed(uint64_t seed) { source = RandomSource(seed); }
int Range(int min, int max) { return source.Range(min, max); }
float Range(float min, float max) { return source.Range(min, max); }

}  // namespace Random
}  // namespace kobalune
