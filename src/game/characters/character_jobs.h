#pragma once

#include "game/characters/character_in_crowd.h"

namespace kobalune {

class FieldJobs;

// A staff dog in the office, which the player carries from room to room.
class CharacterJobs : public CharacterInCrowd {
 public:
  static Ref<CharacterJobs> CreateJobs(Ref<FieldJobs> office, int worker_id);

  void OnCarryStart(Ref<TouchEvent> finger) override;
  void OnCarry(Ref<TouchEvent> finger) override;
  void OnCarryEnd(Ref<TouchEvent> finger) override;

 private:
  Ref<FieldJobs> field;
};

}  // namespace kobalune
