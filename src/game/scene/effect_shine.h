#pragma once

#include "engine/engine.h"

namespace kobalune {

// Lifts a picture, holds it in a sparkle and sends it to a target.
class EffectShine : public Component {
 public:
  enum class State { INIT, JUMP, STOP, FLY, END };

  // The places are in the world; `callback` runs on arrival.
  static Ref<EffectShine> Create(Sprite sprite, Vec2 pos, Vec2 target_pos, Callback<> callback);

  void Update() override;

 private:
  bool Approach(Vec2 point, float speed);

  State state = State::INIT;
  Vec2 target;
  Vec2 jump_pos;
  Callback<> arrived;
  float timer = 0;
};

}  // namespace kobalune
