#pragma once

#include "engine/art/sprite.h"
#include "engine/draw/renderer.h"

namespace kobalune {

enum class DrawMode { Simple, Sliced, Tiled, Max };

// Draws one sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer() : Renderer(Kind::Sprite) {}
  void Declare(Fields& fields) override;

  // The drawn size in the object's own space: the sprite's when simple, else `size`.
  Vec2 Size() const;
  // The box around the drawing, in the world.
  Box WorldBounds() const;

  Sprite sprite;
  DrawMode mode = DrawMode::Simple;
  // Used when sliced or tiled. Content that gives none gets the sprite's own; content that gives one is sliced by
  // default.
  Vec2 size;
  bool flip_x = false;
  bool flip_y = false;
};

}  // namespace kobalune
