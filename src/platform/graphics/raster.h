#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/art/material.h"
#include "engine/art/sprite.h"
#include "engine/art/strings.h"
#include "platform/graphics/image.h"
#include "platform/graphics/ink.h"

namespace kobalune {

// Ink this far outside a sprite's box is still drawn, in art units.
constexpr float kInkBleed = 1;

// A picture as pixels. Its box lies on whole pixels, with an equal padding on opposite sides.
struct Raster {
  // The padding ends in this many clear pixels, so that smooth sampling fades out and never reads a neighbour.
  static constexpr int kClearRim = 2;

  // Empty pixels for a box of `box_size` and `margin` around it (both in art units), at about `density` pixels a unit.
  // With a `part` (in art units from the bottom left of the box), only the whole pixels around it are kept.
  Raster(Vec2 box_size, float margin, Vec2 density, const std::optional<Box>& part = std::nullopt);

  // Draws in art units from the top left of the box, and leaves the rim clear.
  Image::Pen NewPen() const;

  Vec2 size;
  Vec2 pixels_per_unit;
  Vec2 padding;
  // The whole picture's size in pixels, and the columns and rows of it that are kept, from the first to past the last.
  int whole_width;
  int whole_height;
  std::pair<int, int> columns;
  std::pair<int, int> rows;
  Image image;
  // Found once the pixels are final, on the thread that drew them.
  std::shared_ptr<const Ink> ink;
  SDL_Rect opaque{};
};

// A drawing as a document with the size of its pixels: made where the content lives, drawn on any thread.
struct DrawingPlan {
  std::string svg;
  Vec2 box_size;
  float margin = 0;
  Vec2 density;
  // The part of the box to draw, or none for all of it.
  std::optional<Box> part;
};

// A text as words and style, to be set and drawn on any thread.
struct TextPlan {
  StyledText text;
  Vec2 density;
  float spare = 0;
};

// `density` is in pixels an art unit, along each axis. `spare` widens the margin, in art units.
DrawingPlan PlanDrawing(Sprite drawing, Vec2 density, float spare = 0, const std::optional<Box>& part = std::nullopt);
// Leaves what went wrong in `problem`, and then the pixels are blank.
Raster RenderDrawing(const DrawingPlan& plan, std::string& problem);
Raster RasterizeDrawing(Sprite drawing, Vec2 density, float spare = 0);
Raster RasterizeText(const StyledText& text, Vec2 density, float spare = 0);

// The raster needs a spare margin of the material's reach.
void ApplyEffect(const MaterialLook& look, Raster& raster);

}  // namespace kobalune
