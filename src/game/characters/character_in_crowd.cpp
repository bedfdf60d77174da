#include "game/characters/character_in_crowd.h"

#include "game/characters/character_steps.h"

namespace kobalune {
namespace {

constexpr int kStrollTries = 12;

}  // namespace

void CharacterInCrowd::Update() {
  const bool stood = state == State::Stay;
  Character::Update();
  if (!stood || state != State::Move || target.purpose != Purpose::None) return;
  // A dog never strolls to where it would cover more of another than it does now.
  const float here = RoomAt(Position());
  for (int tries = 0; RoomAt(NextStand()) < here; ++tries) {
    if (tries == kStrollTries) {
      target.RouteClear();
      return steps::Idle(*this);
    }
    SetStateMove();
  }
}

}  // namespace kobalune
