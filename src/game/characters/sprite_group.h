#pragma once

#include "engine/engine.h"
#include "game/data/material_data.h"

namespace kobalune {

// Decides where a sprite or text shows, and which camera draws it.
inline void SetMaskAndLayer(Ref<Renderer> renderer, MaskMode mask, Layer layer) {
  renderer->mask = mask;
  renderer->Owner()->layer = layer;
}

// The same for several sprites, which also take a material.
inline void MaskSprites(const List<Ref<SpriteRenderer>>& sprites, MaskMode mask, MaterialType material, Layer layer) {
  for (const Ref<SpriteRenderer>& sprite : sprites) {
    SetMaskAndLayer(sprite, mask, layer);
    MaterialData::SetMaterial(material, sprite);
  }
}

// Gives the sprites one order each, from `order` up, and answers the next free one.
inline int NumberSprites(const List<Ref<SpriteRenderer>>& sprites, int order) {
  for (const Ref<SpriteRenderer>& sprite : sprites) sprite->order = order++;
  return order;
}

}  // namespace kobalune
