#pragma once

#include "game/characters/character_state.h"
#include "game/characters/pose.h"
#include "game/data/utils.h"
#include "game/scene/purpose.h"

namespace kobalune {

class Character;

// What an errand means: how the figure gets there, and what it does on setting out and on arriving.
struct PurposeUnit {
  using Action = void (*)(Character&);

  // `Purpose::None` has a row too, for idling.
  static const PurposeUnit& Of(Purpose purpose);

  float DrawStay() const { return static_cast<float>(expire_time.Get()); }

  Purpose purpose = Purpose::None;
  CharacterState state = CharacterState::None;  // entered on arrival; with `None` the event alone decides
  Utils::MinMax expire_time{-1, -1};            // seconds in that state, -1 for no limit
  int target_expire = -1;                       // way points after which the errand ends on the spot
  int run_probability = 10;                     // in tenths
  Pose pose = Pose::Stay_1;                     // unless the node gives one
  Action prepare = nullptr;
  Action event = nullptr;
  Pose wait_pose = Pose::Stay_1;
};

}  // namespace kobalune
