#include "game/characters/character_in_crowd.h"

#include "game/characters/character_steps.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr int kStrollTries = 12;

Vec2 NextStand(const Character& dog) {
  const bool walks = dog.state == CharacterState::Move && dog.target.RouteCount() > 0;
  return walks ? dog.target.route.back() : dog.Position();
}

// The gap to the nearest other dog, in clearances; 1 once it is clear of all.
float RoomAt(const Character& dog, Vec2 place) {
  float room = 1;
  for (const Ref<Character>& other : dog.territory->characters) {
    if (other != &dog) room = std::min(room, CharacterInCrowd::Apart(NextStand(*other), place));
  }
  return room;
}

}  // namespace

float CharacterInCrowd::Apart(Vec2 one, Vec2 other) {
  const Vec2 gap = one - other;
  return std::max(std::abs(gap.x) / kClearance.x, std::abs(gap.y) / kClearance.y);
}

void CharacterInCrowd::Update() {
  const bool stood = state == State::Stay;
  Character::Update();
  if (!stood || state != State::Move || target.purpose != Purpose::None) return;
  // A dog never strolls to where it would cover more of another than it does now.
  const float here = RoomAt(*this, Position());
  for (int tries = 0; RoomAt(*this, NextStand(*this)) < here; ++tries) {
    if (tries == kStrollTries) {
      target.RouteClear();
      return steps::Idle(*this);
    }
    SetStateMove();
  }
}

}  // namespace kobalune
