#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/art/sheet.h"
#include "engine/art/sprite.h"
#include "engine/art/strings.h"

namespace kobalune {

// The margins of a sprite that keep their size when it is sliced or tiled, in art units.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// What stands behind a sprite: an element of a sheet, or an entry of the strings.
struct SpriteSource {
  std::string name;
  // Sprites are numbered from 0 in the order in which they are first named.
  size_t number = 0;
  Vec2 pivot;
  // In art units. A picture of text has none until it is first asked for.
  mutable std::optional<Vec2> size;
  Borders borders;

  Shape shape;
  std::string classes;
  std::optional<StyledText> text;
};

// Every sprite that has been named so far, by number.
const std::vector<Sprite>& NamedSprites();

// The sprites that a scene on its way starts with, as last foreseen, and how many foresights there have been.
struct Foresight {
  int number = 0;
  std::vector<Sprite> sprites;
  // Whether that scene has been built since.
  bool built = false;
};
const Foresight& LastForesight();
void Foresee(std::vector<Sprite> sprites);
void NoteForeseenBuilt();

}  // namespace kobalune
