#pragma once

#include "engine/core/list.h"

namespace kobalune {

// The kinds of clothes.
enum class ClothesType { None = -1, Head, Tops, Bottoms, Max };

// How many different pieces there are of each kind.
inline constexpr EnumArray<ClothesType, int> kClothesMax = {{{36, 28, 0}}};

}  // namespace kobalune
