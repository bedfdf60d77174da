#pragma once

#include "engine/core/list.h"

namespace kobalune {

// The kinds of furniture. The numbers are saved.
enum class FurnitureType { None = -1, Tv, Bed, Chair, Carpet, Vehicle, Shower, Fridge, Light, Table, Accessory, Max };

// How many different pieces there are of each kind.
inline constexpr EnumArray<FurnitureType, int> kFurnitureMax = {{{11, 14, 20, 13, 2, 13, 9, 14, 15, 16}}};

}  // namespace kobalune
