#pragma once

#include "engine/engine.h"
#include "game/data/food_type.h"
#include "game/staff/order_kind.h"

namespace kobalune {

// A crepe or drink on its way from a cook to a customer.
class EffectCooking : public Component {
 public:
  // The places are in the parent's space. `order` says whether `topping` or `drink` is shown.
  void Init(Vec2 start_pos, Vec2 end, OrderKind order, FoodType topping, DrinkType drink, Callback<> callback);
  void Update() override;

 private:
  Vec2 end_pos;
  Callback<> end_callback;
};

}  // namespace kobalune
