#pragma once

#include "engine/engine.h"

namespace kobalune {

class Effect;

// Slides in beside the coin counter with the takings of other areas, one after another, and counts each in.
class Payment : public Component {
 public:
  void Add(int area, int coin);
  // Starts a slide that was interrupted anew.
  void Rewind();
  void Update() override;

 private:
  enum class State { None, Show, Hold, Leave };
  struct Takings {
    int area;
    int coin;
  };

  void ShowFirst();
  void Credit();
  Ref<ClipPlayer> Anim() const { return Owner()->Get<ClipPlayer>(); }

  State state = State::None;
  List<Takings> queue;  // the first is sliding in
  Ref<Effect> coins;    // on their way to the counter
  float stop_time = 0;  // how far the clip plays
  float elapsed_time = 0;
};

}  // namespace kobalune
