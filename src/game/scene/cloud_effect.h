#pragma once

#include "engine/engine.h"

namespace kobalune {

// A cloud that sways about its place or, now and then, drifts across the sky.
class CloudEffect : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;
  void Update() override;

 private:
  enum class Phase { Drifting, Waiting, Right, BackFromRight, Left, BackFromLeft };

  void Wait();
  void Drift();
  void Sway();

  // 0 sways; anything else drifts.
  int type = 0;
  // Seconds between the steps of a sway, and the x at which a drift ends.
  float stagnate_time = 1;
  float end_x = -3.2F;

  Phase phase = Phase::Waiting;
  Vec2 start_pos;
  int move_max = 0;
  int count = 0;
  float timer = 0;
  int start_time = 0;
};

}  // namespace kobalune
