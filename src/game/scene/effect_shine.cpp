/*
 * Carries a picture through a small state machine: up by a fixed jump, a pause, then on to the
 * target. Create fills in every place and the callback before it sets JUMP, since Update does
 * nothing in INIT.
 */
#include "game/scene/effect_shine.h"

#include "game/data/utils.h"

namespace kobalune {
namespace {

constexpr Vec2 kJump{0, 0.3F};
constexpr float kHoldTime = 0.3F;
// Distances a frame, and how near counts as there.
constexpr float kJumpSpeed = 0.05F;
constexpr float kFlySpeed = 0.1F;
constexpr float kNear = 0.01F;

}  // namespace

KOBALUNE_COMPONENT(EffectShine);

Ref<EffectShine> EffectShine::Create(Sprite sprite, Vec2 pos, Vec2 target_pos, Callback<> callback) {
  // No parent is given, so the local positions set below are world positions.
  const Ref<EffectShine> shine = Utils::Load<EffectShine>("Prefab/Common/effect_shine", nullptr);
  shine->Owner()->Get<SpriteRenderer>("sprite")->sprite = sprite;
  shine->Owner()->position = pos;
  shine->jump_pos = pos + kJump;
  shine->target = target_pos;
  shine->arrived = std::move(callback);
  shine->state = State::JUMP;
  return shine;
}

void EffectShine::Update() {
  switch (state) {
    case State::INIT:
      break;
    case State::JUMP:
      if (Approach(jump_pos, kJumpSpeed)) state = State::STOP;
      break;
    case State::STOP:
      timer += Time::kDelta;
      if (timer >= kHoldTime) state = State::FLY;
      break;
    case State::FLY:
      if (Approach(target, kFlySpeed)) state = State::END;
      break;
    // Arrival is handled a frame after the last step, so the picture stands at the target for one
    // frame before it goes.
    case State::END:
      Owner()->Destroy();
      arrived();
      break;
  }
}

bool EffectShine::Approach(Vec2 point, float speed) {
  Vec2& position = Owner()->position;
  position = StepTowards(position, point, speed);
  // The distance is checked after the step, so a state can end in the same frame in which the
  // point is reached.
  return Distance(position, point) <= kNear;
}

}  // namespace kobalune
