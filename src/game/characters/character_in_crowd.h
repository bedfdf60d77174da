#pragma once

#include "game/characters/character.h"

namespace kobalune {

// A dog that the player picks out from among others. It strolls only to places where it covers none of them.
class CharacterInCrowd : public Character {
 public:
  // A dog that stands nearer than this to another, both ways, covers it.
  static constexpr Vec2 kClearance{0.26F, 0.28F};

  // How far apart two standing dogs are, in clearances: below 1, one covers the other.
  static float Apart(Vec2 one, Vec2 other);

  void Update() override;
};

}  // namespace kobalune
