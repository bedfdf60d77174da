#pragma once

#include "game/characters/character.h"

namespace kobalune {

// A dog that the player picks out from among others. It strolls only to places where it covers none of them.
class CharacterInCrowd : public Character {
 public:
  void Update() override;
};

// Stands the figures in rows across the floor, as far apart as it allows, so that each one can be picked up. Where
// the floor has room for one row only, they stand by turns nearer and further back.
void SpreadOut(List<Ref<Character>> figures, const Corner& floor);

}  // namespace kobalune
