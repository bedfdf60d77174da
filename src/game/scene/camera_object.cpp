/*
 * Moves the main camera a fixed step each frame towards the place given to Move, then rests until
 * the next call. Move does nothing until Init has found the instance.
 */
#include "game/scene/camera_object.h"

namespace kobalune {
namespace {

// In the order of Placing: Default, Flyer, Pool.
constexpr EnumArray<CameraObject::Placing, Vec2> kTargetPos = {{{{0, 0}, {0, -0.8F}, {0, 0}}}};
constexpr float kStepPerFrame = 0.03F;

}  // namespace

KOBALUNE_COMPONENT(CameraObject);

void CameraObject::Init() { instance = Camera::Main()->Owner()->Get<CameraObject>(); }

void CameraObject::Move(Placing to) {
  if (instance) instance->placing = to;
}

void CameraObject::Update() {
  if (placing == Placing::None) return;
  Vec2& position = Owner()->position;
  position = StepTowards(position, kTargetPos[placing], kStepPerFrame);
  if (position == kTargetPos[placing]) placing = Placing::None;
}

}  // namespace kobalune
