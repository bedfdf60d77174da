/*
 * Keeps the current pointing finger and, once Drag has set a target, slides it there, rests, and
 * jumps back to the start.
 */
#include "game/ui/finger.h"

namespace kobalune {
namespace {

constexpr float kStep = 0.01F;
constexpr float kRestSeconds = 0.2F;

}  // namespace

Ref<Finger> Finger::Create(Ref<Object> parent, Vec2 pos) {
  instance = Place<Finger>("Prefab/UI/finger", parent, pos);
  instance->default_pos = pos;
  return instance;
}

bool Finger::IsFinger() {
  if (!instance) return false;
  std::exchange(instance, {})->Remove();
  return true;
}

void Finger::Drag(Vec2 to) {
  // Only the first target starts the animation; later calls just move the goal.
  if (!target) Play("FingerHold");
  target = to;
}

void Finger::Update() {
  if (!target) return;
  Vec2& position = Owner()->position;
  if (rest_left > 0) {
    rest_left -= Time::kDelta;
    if (rest_left <= 0) position = default_pos;
    return;
  }
  // Relies on StepTowards landing exactly on the target, or the rest would not begin.
  position = StepTowards(position, *target, kStep);
  if (position == *target) rest_left = kRestSeconds;
}

}  // namespace kobalune
