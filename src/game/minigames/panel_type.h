#pragma once

namespace kobalune {

// The puzzle's tiles: the five ingredients in the order of `FoodType`, and the orange.
enum class PanelType { IGNORE = -1, STRAWBERRY, BANANA, GRAPE, FISH, MUSHROOM, ORANGE, MAX };

}  // namespace kobalune
