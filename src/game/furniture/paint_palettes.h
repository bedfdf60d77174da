#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "game/data/area.h"

namespace kobalune {

using PaintPalette = Array<Color, 10>;

// The colours in which one part of a wagon, or of the villa, can be painted.
const PaintPalette& GetPaintPalette(Place place, int part);

}  // namespace kobalune
