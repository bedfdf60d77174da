#pragma once

#include "game/scene/field.h"

namespace kobalune {

class CharacterJobsPlus;

// The base of the screens on which dogs stand about a little office and the player picks one.
class FieldJobsPlus : public Field {
 public:
  Ref<Territory> GetDefaultTerritory() override;

  // One of the candidates has been tapped.
  virtual void TouchDogs(Ref<CharacterJobsPlus> character) = 0;

 protected:
  void SetUpFurniture();
  void AddCandidate(int id);
  void SetOkEnabled(bool enable);

  Ref<ButtonObject> ok_button;
  Ref<CharacterJobsPlus> current_dog;
  List<Ref<Furniture>> furniture_set;
};

}  // namespace kobalune
