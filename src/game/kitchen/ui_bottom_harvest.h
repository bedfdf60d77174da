#pragma once

#include "engine/engine.h"
#include "game/data/food_type.h"

namespace kobalune {

class ButtonObject;
class Lock;
class Manager;

// The row of buttons over the main dog's bar that opens the five fields.
class UIBottomHarvest : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager);
  // Opens the food's field, or says what it takes to reach it. True when the press is accepted.
  bool PushedHarvest(FoodType food);
  Ref<ButtonObject> GetButton(FoodType food) const { return buttons[food]; }

  // The padlocks of fields that have just been reached, for the bar to open.
  List<Ref<Lock>> lock_icon_list;

 private:
  EnumArray<FoodType, Ref<ButtonObject>> buttons;
  List<FoodType> lock_foods;
};

}  // namespace kobalune
