#pragma once

#include "engine/engine.h"

namespace kobalune {

class Territory;

// An item on show in a screen, whose sprites are part of a territory's background and can fade in.
class FieldProduct {
 public:
  struct Part {
    Ref<SpriteRenderer> renderer;
    float default_alpha;
  };

  FieldProduct() = default;
  explicit FieldProduct(Ref<Object> item) : contents(item) {}

  void Add(Ref<SpriteRenderer> renderer) { parts.push_back({renderer, renderer->color.a}); }
  // Destroys the item, and takes its sprites out of the territory's background if one is given.
  void Remove(Ref<Territory> territory);

  Ref<Object> contents;
  List<Part> parts;
};

}  // namespace kobalune
