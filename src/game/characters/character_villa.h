#pragma once

#include "game/characters/character.h"

namespace kobalune {

// A dog at the villa, where it can swim.
class CharacterVilla final : public Character {
 public:
  void Update() override;
  // A swimmer that is sent to bed falls asleep where it floats.
  bool SetPurpose(Purpose purpose, int node_id = -1, bool force = false) override;

 private:
  void PoolEvent();
  void SetSwimming(bool in_pool);

  bool swimming = false;
};

}  // namespace kobalune
