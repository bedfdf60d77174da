#pragma once

#include "engine/engine.h"

namespace kobalune {

// Something that a territory draws in the order of its depth.
class SortObject : public Component {
 public:
  // Higher on the screen is farther back; of two at one height, the older is.
  static bool IsBehind(Ref<SortObject> a, Ref<SortObject> b);

  void Declare(Fields& fields) override { fields("sort_offset", sort_offset); }

  float SortTarget() const { return Owner()->WorldPosition().y + sort_offset; }

  // Numbers the object's own sprites from `order_in_layer` and gives the next free order.
  virtual int SetOrderInLayer(int order_in_layer) { return order_in_layer; }
  // The last order given out, or -1.
  virtual int LastOrderInLayer() { return -1; }

  float sort_offset = 0;
};

}  // namespace kobalune
