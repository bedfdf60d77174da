#pragma once

#include "game/characters/character.h"
#include "game/scene/manager.h"

namespace kobalune {

// A scene without territories or rules, on which figures stand still to be looked at.
class CastStage final : public Manager {
 public:
  static Ref<CastStage> Create() { return Object::Create("Stage")->Add<CastStage>(); }

  void OnCreate() override;
  void Update() override {}
  void OnAppQuit() override {}

  Ref<Character> AddFigure(CharacterType type, int id, ClothesSet outfit = {});
  // Puts the figure into a pose, holding a prop or, for a basket, riding the bike that it belongs to.
  void Stand(Ref<Character> figure, Pose pose, Dir dir, ItemType prop = ItemType::None);
};

// Every figure there is, as a kind and an id.
List<std::pair<CharacterType, int>> WholeCast();

}  // namespace kobalune
