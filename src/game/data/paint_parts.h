#pragma once

namespace kobalune {

// The parts of a wagon that can be painted.
enum class WagonColorParts { None = -1, Floor, Inner, BodyUpper, BodyLower, SingBoard, Max };

// The parts of the villa that can be painted.
enum class VillaColorParts { None = -1, Floor, WallInterior, WallExterior, Max };

}  // namespace kobalune
