#pragma once

#include <limits>

#include "engine/art/sprite.h"
#include "engine/core/roster.h"
#include "engine/draw/renderer.h"

namespace kobalune {

// The shape of a sprite as a mask for the renderers of the same camera that ask for one. It is not drawn itself.
class SpriteMask final : public Component {
 public:
  static Roster<SpriteMask>& All();

  SpriteMask() { All().Add(this); }
  void Declare(Fields& fields) override;

  bool Reaches(const Renderer& renderer) const;

  // Without a sprite the mask is a rectangle of `size` around the object. With one, a `size` other than 0 slices it.
  Sprite sprite;
  Vec2 size;
  // With a custom range it reaches only that sorting layer, at orders above `back_order` and up to `front_order`.
  bool custom_range = false;
  SortingLayer sorting_layer = SortingLayer::Default;
  int back_order = std::numeric_limits<int>::min();
  int front_order = std::numeric_limits<int>::max();
};

}  // namespace kobalune
