#pragma once

#include "game/ui/help_id.h"
#include "game/ui/widget.h"

namespace kobalune {

// The sheet that darkens the screen. In the help mode it takes every tap; in the tutorial it takes none, and has holes
// over a need's gauge and over what satisfies the need.
class HelpWall : public Widget {
 public:
  static inline Ref<HelpWall> instance;

  // `None` makes the wall of the help mode.
  static Ref<HelpWall> Create(HelpId type);
  static bool HasHoles(HelpId type);
  static bool IsWallDisplay() { return static_cast<bool>(instance); }
  // One step back: an open balloon goes first, then the wall with its buttons.
  static void StepOut();
  static void RemoveWall();

  void LateUpdate() override;

  HelpId scene_type = HelpId::None;
};

}  // namespace kobalune
