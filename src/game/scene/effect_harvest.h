#pragma once

#include "engine/engine.h"
#include "game/data/food_type.h"

namespace kobalune {

// A harvested food that hops up, flies to the fridge and bounces in.
class EffectHarvest : public Component {
 public:
  enum class State { INIT, JUMP, BASKET, BOUND, END, EFFECT };

  // The places are in the parent's space; `callback` runs as the food lands.
  void Init(Vec2 start_pos, Vec2 end, FoodType type, Callback<> callback);
  void Update() override;

 private:
  void Land();

  State state = State::INIT;
  Vec2 jump_pos;
  Vec2 end_pos;
  Callback<> end_callback;
  // Frames of flight, over which it gathers speed.
  int count = 0;
};

}  // namespace kobalune
