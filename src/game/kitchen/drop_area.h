#pragma once

#include "engine/engine.h"

namespace kobalune {

// A rectangle on which dragged food can be let go.
class DropArea : public Component {
 public:
  void Declare(Fields& fields) override;
  bool Holds(Vec2 world) const { return Box::Around(offset, size).Contains(Owner()->ToLocal(world)); }

 private:
  Vec2 offset;
  Vec2 size;
};

}  // namespace kobalune
