#pragma once

#include "game/ui/widget.h"

namespace kobalune {

// The all-time total that a tapped counter shows for a moment.
class Total : public Widget {
 public:
  // Removes the total that is still shown, or else shows one.
  static Ref<Total> Toggle(Ref<Total> shown, Ref<Object> counter, Vec2 pos, int value);
};

}  // namespace kobalune
