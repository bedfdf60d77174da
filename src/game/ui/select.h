#pragma once

#include "game/ui/widget.h"

namespace kobalune {

// The frame around something chosen. It closes in from the size `max` to `min`.
class Select : public Widget {
 public:
  static Ref<Select> Create(Ref<Object> parent, Vec2 pos, Vec2 min, Vec2 max, Ref<Object> selected = {});
  static Ref<Select> CreateDogSelect(Ref<Object> parent, Vec2 pos, Vec2 min, Vec2 max);

  void SetOrderInLayer(int order_in_layer);

  // Whatever its maker wants to remember with it.
  Ref<Object> selected;

 private:
  Routine Shrink(Vec2 min, Vec2 max);
};

}  // namespace kobalune
