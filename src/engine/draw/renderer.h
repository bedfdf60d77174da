#pragma once

#include "engine/art/material.h"
#include "engine/core/color.h"
#include "engine/objects/component.h"

namespace kobalune {

// Within one camera's pass, sorting layers are drawn in this order.
enum class SortingLayer { Default, CharacterArea, MissionArea, Max };

// Where a renderer shows: anywhere, or only inside or outside the sprite masks that reach it.
enum class MaskMode { None, Inside, Outside, Max };

// The base of whatever is drawn.
class Renderer : public Component {
 public:
  enum class Kind { Sprite, Text, Particles };

  void Declare(Fields& fields) override;

  const Kind kind;
  SortingLayer sorting_layer = SortingLayer::Default;
  int order = 0;
  Color color;
  Material material;
  MaskMode mask = MaskMode::None;

 protected:
  explicit Renderer(Kind drawn_kind) : kind(drawn_kind) {}
};

// The light on everything with a lit material.
Color AmbientLight();
void SetAmbientLight(Color light);
// What that light does to colours: as it fails they sink towards moonlit blue, not black.
Color AmbientTint();

}  // namespace kobalune
