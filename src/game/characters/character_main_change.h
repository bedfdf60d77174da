#pragma once

#include "game/characters/character_on_stand.h"

namespace kobalune {

class FieldMainChange;

// A dog that can be put on the main dog's stand.
class CharacterMainChange : public CharacterOnStand {
 public:
  // The stage's dogs are touched before those of the office under it.
  static constexpr float kDepth = -30;

  static Ref<CharacterMainChange> CreateDog(Ref<FieldMainChange> screen, int worker_id);

  void OnCarry(Ref<TouchEvent> finger) override;
  void OnCarryEnd(Ref<TouchEvent> finger) override;

 private:
  bool IsChosen() override;
  void StepOn() override;
  void StepOff() override;

  Ref<FieldMainChange> field;
};

}  // namespace kobalune
