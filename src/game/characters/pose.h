#pragma once

namespace kobalune {

// The poses of a body. Each has a clip for the front, the back and the side.
enum class Pose {
  None = -1,
  Stay_1,
  Walk_1,
  Run_1,
  Sitting_1,
  Stay_2,
  Walk_2,
  Run_2,
  Lunch_1,
  Sleep_1,
  Carry_1,
  Shower_1,
  ShakeOff_1,
  Stay_3,
  Walk_3,
  Run_3,
  TelephoneStay_1,
  SwimmingWalk_1,
  SwimmingStay_1,
  Looking_1,
  Looking_2,
  Max
};

}  // namespace kobalune
