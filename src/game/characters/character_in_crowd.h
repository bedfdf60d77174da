#pragma once

#include "game/characters/character.h"

namespace kobalune {

// A dog that the player picks out from among others. It strolls only to places where it covers none of them.
class CharacterInCrowd : public Character {
 public:
  void Update() override;
};

}  // namespace kobalune
