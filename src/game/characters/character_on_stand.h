#pragma once

#include "game/characters/character.h"

namespace kobalune {

// A dog on a screen that has one stand in its default territory. The dog that the player drops there becomes the
// chosen one, and keeps to the stand.
class CharacterOnStand : public Character {
 public:
  void Update() override;
  void NextBehavior(Purpose purpose, Pose arrival_pose, Dir facing) override;
  void OnCarryEnd(Ref<TouchEvent> finger) override;
  // Puts the dog on the stand, facing the player.
  void SetFixedPos();

 protected:
  virtual bool IsChosen() = 0;
  // The dog was dropped by the stand while it was not the chosen one.
  virtual void StepOn() = 0;
  // The dog was dropped anywhere else.
  virtual void StepOff() = 0;

 private:
  float DistanceToStand() { return Distance(Position(), GetNodePos(Purpose::AnonymousEnter)); }
};

}  // namespace kobalune
