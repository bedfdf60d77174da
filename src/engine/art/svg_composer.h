#pragma once

#include <string>

#include "engine/art/sprite.h"

namespace kobalune {

// A document that holds nothing but this drawing, in art units with the top left of its box at (0, 0). Every <use> is
// expanded in place so that style rules reach into it. A broken reference is a ContentError.
std::string ComposeSvg(Sprite drawing);

}  // namespace kobalune
