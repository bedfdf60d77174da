#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/graphics/image.h"

namespace kobalune {

// Where a large picture holds ink, as boxes of its pixels that do not overlap. A point sampled smoothly anywhere
// outside them reads nothing but clear pixels, so a quad of the picture need not be painted there.
using InkBoxes = std::vector<SDL_Rect>;

// None for a picture too small to be worth it, or one with little clear space.
std::shared_ptr<const InkBoxes> FindInk(const Image& image);

// The largest upright rectangle of a picture's pixels in which every pixel is fully opaque, or an empty one for a
// picture too small to hide much.
SDL_Rect FindOpaque(const Image& image);

}  // namespace kobalune
