#pragma once

#include "engine/engine.h"
#include "game/characters/pose.h"
#include "game/scene/dir.h"

namespace kobalune {

// What a figure does at a node for one purpose.
struct RouteAction {
  void Declare(Fields& fields) {
    fields("dir", dir);
    fields("pose", pose);
    fields("relation_id", relation_id);
    fields("pos_offset", pos_offset);
  }

  Dir dir = Dir::None;     // none keeps the figure's own
  Pose pose = Pose::None;  // none takes the purpose's
  int relation_id = 0;
  Vec2 pos_offset{};  // from the node to where the figure stands
};

}  // namespace kobalune
