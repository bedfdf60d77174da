#pragma once

#include "game/ui/widget.h"

namespace kobalune {

// Marks where a figure is going, with a dotted line back to the figure.
class Pin : public Widget {
 public:
  static Ref<Pin> Create(Ref<Object> root, Ref<Object> walker);

  // The target is a point of the root's space.
  void MoveTo(Vec2 target);

 private:
  Ref<Object> walker;
};

}  // namespace kobalune
