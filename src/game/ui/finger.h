#pragma once

#include <optional>

#include "game/ui/widget.h"

namespace kobalune {

// The pointing finger of the tutorial. It taps on the spot, or mimes a drag.
class Finger : public Widget {
 public:
  static inline Ref<Finger> instance;

  static Ref<Finger> Create(Ref<Object> parent, Vec2 pos);
  // Removes the current finger, and answers whether there was one.
  static bool IsFinger();

  // Slides from its place to a point of its parent's space, again and again.
  void Drag(Vec2 to);
  void Update() override;

  Vec2 default_pos;
  std::optional<Vec2> target;  // while it mimes a drag

 private:
  float rest_left = 0;
};

}  // namespace kobalune
