#pragma once

#include "game/scene/field.h"

namespace kobalune {

class CharacterJobsPlus;

// The hiring screen: the candidates stand about a little room and the player picks one. The first choice of a main dog
// builds on it.
class FieldJobsPlus : public Field {
 public:
  // What the next hire costs.
  static int NextPrice();
  // The loneliest of a few free points, so that no dog starts hidden behind another.
  static Vec2 OpenPlace(Character& dog, const List<Ref<Character>>& others);

  void InitOver(Ref<Field> office);
  // The candidate that is chosen; -1 for none.
  int ChosenId() const;
  Vec2 GetFrameCenter() override { return field_jobs ? field_jobs->GetFrameCenter() : Field::GetFrameCenter(); }
  Vec2 GetFrameSize() override { return field_jobs ? field_jobs->GetFrameSize() : Field::GetFrameSize(); }
  float GetAwningDepth() override { return field_jobs ? field_jobs->GetAwningDepth() : Field::GetAwningDepth(); }
  Ref<Territory> GetDefaultTerritory() override;

  // One of the candidates has been tapped.
  virtual void TouchDogs(Ref<CharacterJobsPlus> character);

 protected:
  void SetUpFurniture();
  void AddCandidate(int id);
  void SetOkEnabled(bool enable);

  Ref<ButtonObject> ok_button;
  Ref<CharacterJobsPlus> current_dog;
  List<Ref<Furniture>> furniture_set;

 private:
  Ref<Field> field_jobs;
  Ref<Object> price_obj;
};

}  // namespace kobalune
