#pragma once

namespace kobalune {

// The five toppings of a crepe.
enum class FoodType { NONE = -1, STRAWBERRY, BANANA, GRAPE, FISH, MUSHROOM, MAX };

// The drinks, two for each area.
enum class DrinkType {
  None = -1,
  Cola,
  Ginger,
  Grape,
  Banana,
  Vanilla,
  Chocolate,
  GreenTea,
  SweetRedBeanSoup,
  Milk,
  Coffee,
  Max
};

}  // namespace kobalune
