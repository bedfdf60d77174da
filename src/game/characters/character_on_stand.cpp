/*
 * Sorts out where a dropped dog goes and keeps the chosen one in its place. OnCarryEnd looks first
 * at the territory, then at whether the dog is chosen, and calls the subclass's StepOn or StepOff.
 * Update sends a chosen dog that is off the stand back to it, and NextBehavior then sets it
 * exactly on the point.
 */
#include "game/characters/character_on_stand.h"

#include "game/scene/manager.h"

namespace kobalune {
namespace {

constexpr float kOnTheSpot = 0.01F;
// Dropped farther away than this, the chosen dog is put back rather than left to walk.
constexpr float kWithinAStep = 0.1F;

}  // namespace

void CharacterOnStand::Update() {
  if (IsChosen() && state != State::Carry && DistanceToStand() > kOnTheSpot) SetPurpose(Purpose::AnonymousEnter);
  DoBehavior();
}

void CharacterOnStand::NextBehavior(Purpose purpose, Pose arrival_pose, Dir facing) {
  Character::NextBehavior(purpose, arrival_pose, facing);
  if (purpose == Purpose::AnonymousEnter) SetFixedPos();
}

void CharacterOnStand::SetFixedPos() {
  SetPurposePos(Purpose::AnonymousEnter);
  target.Clear();
  SetStateStay(Pose::Stay_1, Dir::Down, -1);
}

void CharacterOnStand::OnCarryEnd(Ref<TouchEvent> finger) {
  // Ignores a touch that ended without a carry, which would otherwise count as a drop.
  if (state != State::Carry) return;
  target.Clear();
  Character::OnCarryEnd(finger);
  if (territory != m->GetDefaultTerritory()) {
    StepOff();
  } else if (!IsChosen()) {
    StepOn();
  } else if (DistanceToStand() > kWithinAStep) {
    SetFixedPos();
  } else {
    SetPurpose(Purpose::AnonymousEnter);
  }
}

}  // namespace kobalune
