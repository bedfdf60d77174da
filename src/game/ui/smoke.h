#pragma once

#include "game/data/material_type.h"
#include "game/ui/widget.h"

namespace kobalune {

class Manager;

// A puff of smoke.
class Smoke : public Widget {
 public:
  static Ref<Smoke> Create(Ref<Object> parent, Vec2 pos, float seconds);

  // Inside a screen's window, over all that stands there.
  static Ref<Smoke> CreateInFrame(Ref<Manager> screen, Ref<Object> parent, Vec2 pos, float seconds);

  // Moves it into a framed screen.
  void SetFieldMask(bool masked);
  void SetMaterial(MaterialType material);
  void SetOrderInLayer(int order_in_layer) { Raise(order_in_layer); }
};

}  // namespace kobalune
