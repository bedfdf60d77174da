#pragma once

#include "game/characters/character_in_crowd.h"

namespace kobalune {

class FieldJobsPlus;

// A dog that stands in the office as a candidate: it can be tapped to choose it, and carried about.
class CharacterJobsPlus : public CharacterInCrowd {
 public:
  static Ref<CharacterJobsPlus> CreateJobsPlus(Ref<FieldJobsPlus> screen, Type kind, int kind_id);

  void OnCarry(Ref<TouchEvent> finger) override;
  void OnCarryEnd(Ref<TouchEvent> finger) override;
  void OnTouch(Ref<TouchEvent> finger) override;
  // In front of everything else on the screen that takes touches.
  void CorrectZPos() { Owner()->z = -30; }

 private:
  Ref<FieldJobsPlus> field;
};

}  // namespace kobalune
