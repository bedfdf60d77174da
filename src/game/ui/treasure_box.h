#pragma once

#include "game/ui/widget.h"

namespace kobalune {

// Holds a mission's reward in the mission list.
class TreasureBox : public Widget {
 public:
  static Ref<TreasureBox> Create(Ref<Object> parent, Vec2 pos);

  void SetOnTouched(Callback<> action) { OnTap(std::move(action)); }
  // Hops to invite a tap, or stands open once the reward is claimed.
  void Achieved(bool opened);
  // Draws it over its reward's popup, or among the list again.
  void SetLifted(bool lifted);

 private:
  int default_order = 0;
};

}  // namespace kobalune
