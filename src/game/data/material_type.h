#pragma once

namespace kobalune {

// The ways of drawing a sprite.
enum class MaterialType {
  None = -1,
  Character,
  Overlay,
  Blur,
  CharacterOutline,
  UI,
  UIOutline,
  CharacterNoLighting,
  UIOutlineRed,
  Uniform,
  BlurNoLighting,
  Max
};

}  // namespace kobalune
