#pragma once

#include <span>

#include "game/data/food_type.h"
#include "game/ui/widget.h"

namespace kobalune {

// A balloon with a fridge in it, into which a dog's harvest hops.
class FridgeBalloon : public Widget {
 public:
  static Ref<FridgeBalloon> Create(Ref<Object> parent, Vec2 pos, std::span<const FoodType> foods);
  // The fridge has run out.
  static Ref<FridgeBalloon> CreateEmpty(Ref<Object> parent, Vec2 pos);

  void SetOrderInLayer(int order_in_layer) { Raise(order_in_layer); }
  void LateUpdate() override;

 private:
  static Ref<FridgeBalloon> Make(Ref<Object> parent, Vec2 pos);

  Ref<SpriteRenderer> balloon;
  Vec2 home;
};

}  // namespace kobalune
