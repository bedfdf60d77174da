#pragma once

#include "game/characters/character.h"

namespace kobalune {

// A figure that only shows clothes. It stands still, bumps into nothing, and leaves its touch area to its screen.
class CharacterMannequin final : public Character {
 public:
  static Ref<CharacterMannequin> CreateMannequin(Ref<Manager> manager, int look, const ClothesSet& outfit);
  // One that is only looked at, inside a screen's window, drawn from `order` up.
  static Ref<CharacterMannequin> CreateForShow(Ref<Manager> screen, const ClothesSet& outfit, int order);

  void Update() override {}
  Template GetClothesPrefab(BodyPart slot) const override;
};

}  // namespace kobalune
