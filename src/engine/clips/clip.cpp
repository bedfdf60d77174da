/*
 * Evaluates a track at a given time: it finds the keys on either side and blends their values by
 * the later key's ease, holding the first or last value outside the keys.
 */
#include "engine/clips/clip.h"

#include "engine/core/vec.h"

namespace kobalune {
namespace {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7F;
  switch (ease) {
    case Ease::smooth:
      return t * t * (3 - 2 * t);
    case Ease::in:
      return t * t;
    case Ease::out:
      return t * (2 - t);
    case Ease::back:
      return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::step:
      return 0;
    case Ease::linear:
      break;
  }
  return t;
}

}  // namespace

float Track::ValueAt(float time) const {
  if (time < keys.front().time) return keys.front().value;
  for (auto next = keys.begin() + 1; next != keys.end(); ++next) {
    // Among keys that share a time the last one wins, so the divisor below is above 0.
    if (time >= next->time) continue;
    const Keyframe& last = *(next - 1);
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }
  return keys.back().value;
}

}  // namespace kobalune
