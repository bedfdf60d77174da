#pragma once

#include <algorithm>

#include "engine/core/vec.h"

namespace kobalune {

// The game's part of a window, in the window's pixels: all of it, unless it is wider than 3:4 and gets side bars.
inline Box StageOf(Vec2 window) {
  constexpr float kWidestAspect = 3.0F / 4;
  const float bar = std::max(0.0F, std::ceil((window.x - window.y * kWidestAspect) / 2));
  return {{bar, 0}, {window.x - bar, window.y}};
}

// A window's pixel from the top left, as the game counts it: from the bottom left of the stage.
inline Vec2 StagePoint(Vec2 window, Vec2 pixel) { return {pixel.x - StageOf(window).min.x, window.y - pixel.y}; }
// And back.
inline Vec2 WindowPixel(Vec2 window, Vec2 point) { return {point.x + StageOf(window).min.x, window.y - point.y}; }

}  // namespace kobalune
