#pragma once

#include "game/ui/widget.h"

namespace kobalune {

// A slip of paper that flies from the mission button to a new mission's popup, growing on its way, or back.
class AvatarMissionIcon : public Widget {
 public:
  static void Create(Ref<Object> parent, Vec2 button_pos, bool rewind);

  void Update() override;

 private:
  Vec2 target;
  Vec2 growth;
};

}  // namespace kobalune
