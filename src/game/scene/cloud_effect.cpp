#include "game/scene/cloud_effect.h"

#include "game/data/utils.h"

namespace kobalune {
namespace {

constexpr float kStep = 0.01F;
// Seconds between drifts, and steps to a side in the first sway and in the later ones.
constexpr Utils::MinMax kWait{10, 60};
constexpr Utils::MinMax kFirstReach{1, 5};
constexpr Utils::MinMax kReach{1, 4};

}  // namespace

KOBALUNE_COMPONENT(CloudEffect);

void CloudEffect::Declare(Fields& fields) {
  fields("type", type);
  fields("stagnate_time", stagnate_time);
  fields("end_x", end_x);
}

void CloudEffect::OnCreate() {
  start_pos = Owner()->position;
  if (type != 0) return Wait();
  phase = Random::Range(0, 2) == 0 ? Phase::Right : Phase::Left;
  move_max = kFirstReach.Get();
}

void CloudEffect::Update() {
  timer += Time::kDelta;
  if (phase == Phase::Drifting) return Drift();
  if (phase != Phase::Waiting) return Sway();
  if (timer >= static_cast<float>(start_time)) phase = Phase::Drifting;
}

void CloudEffect::Wait() {
  Owner()->position = start_pos;
  phase = Phase::Waiting;
  timer = 0;
  start_time = kWait.Get();
}

void CloudEffect::Drift() {
  const Vec2 end_pos{end_x, start_pos.y};
  Owner()->position = StepTowards(Owner()->position, end_pos, kStep);
  if (Owner()->position == end_pos) Wait();
}

// Out and back by the same count to one side, then by another count to the other.
void CloudEffect::Sway() {
  if (timer < stagnate_time) return;
  timer = 0;
  Owner()->position.x += phase == Phase::Right || phase == Phase::BackFromLeft ? kStep : -kStep;
  if (++count < move_max) return;
  count = 0;
  phase = phase == Phase::BackFromLeft ? Phase::Right : static_cast<Phase>(ToInt(phase) + 1);
  if (phase == Phase::Right || phase == Phase::Left) move_max = kReach.Get();
}

}  // namespace kobalune
