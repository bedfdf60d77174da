#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/graphics/image.h"

namespace kobalune {

// Where a picture holds ink. A point sampled smoothly outside `bounds`, or outside all of `boxes` when there are
// some, reads nothing but clear pixels, so a quad of the picture paints nothing there.
struct Ink {
  // The pixels that hold ink and those beside them; empty for a clear picture.
  SDL_Rect bounds{};
  // For a large picture with much clear space, boxes of its pixels that do not overlap; none to paint it whole
  // within its bounds.
  std::vector<SDL_Rect> boxes;
};

std::shared_ptr<const Ink> FindInk(const Image& image);

// The largest upright rectangle of a picture's pixels in which every pixel is fully opaque, or an empty one for a
// picture too small to hide much.
SDL_Rect FindOpaque(const Image& image);

}  // namespace kobalune
