/*
 * Reads a sprite's fields and derives its size and world box.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/content/fields.h"

namespace kobalune {

KOBALUNE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Declare(Fields& fields) {
  Renderer::Declare(fields);
  // Comes before "mode" is read, so that a mode given in content overrides this default; the
  // sprite's size is likewise set before "size" is read.
  if (fields.Has("size")) mode = DrawMode::Sliced;
  fields("sprite", sprite);
  fields("mode", mode);
  if (sprite && mode != DrawMode::Simple) size = sprite.Size();
  fields("size", size);
  fields("flip_x", flip_x);
  fields("flip_y", flip_y);
}

Vec2 SpriteRenderer::Size() const {
  if (mode != DrawMode::Simple) return size;
  return sprite ? sprite.Size() : Vec2();
}

Box SpriteRenderer::WorldBounds() const {
  // The offset from pivot to centre, as a share of the size.
  const Vec2 to_center = sprite ? Vec2(0.5F, 0.5F) - sprite.Pivot() : Vec2();
  const Vec2 flip(flip_x ? -1 : 1, flip_y ? -1 : 1);
  return Owner()->LocalToWorld().Bounds(to_center * Size() * flip, Size());
}

}  // namespace kobalune
