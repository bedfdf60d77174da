#pragma once

#include "game/characters/character.h"
#include "game/characters/feels_type.h"
#include "game/minigames/panel_type.h"
#include "game/scene/field.h"

namespace kobalune {

// A customer under the puzzle's board.
class CharacterPuzzle : public Character {
 public:
  // Waiting, served and leaving, or waiting for a crepe that is on its way.
  enum class eMode { IN, OUT, RESERVE };

  eMode mode = eMode::IN;
  PanelType request_food = PanelType::IGNORE;
  Purpose seat = Purpose::None;
  Ref<Feels> icon;
};

// The pavement under the puzzle's board: the main dog with its cart, and three customers who each wish for one kind.
class FieldPuzzle : public Field {
 public:
  static constexpr int CUSTOMER_MAX = 3;

  void Init(Ref<Manager> host) override;
  void LateUpdate() override {}
  Ref<Territory> GetDefaultTerritory() override { return GetTerritory(TerritoryType::Background); }

  // The dog fetches its cart and the customers come.
  void Open();
  // Everybody stops and forgets their wish.
  void Shut();

  // Reserves the first waiting customer who wishes for that kind, if there is one.
  Ref<CharacterPuzzle> Reserve(PanelType kind);
  void CatchCrepeCustomer(Ref<CharacterPuzzle> customer);
  // One who has left makes room for the next.
  void ReplaceCustomer(Ref<CharacterPuzzle> customer);

  List<Ref<CharacterPuzzle>> customer_list;

 private:
  void SetPuzzleCustomer();
  Purpose FreeSeat() const;
  void Place(Ref<Character> figure, TerritoryType where, Purpose at);
};

}  // namespace kobalune
