#pragma once

namespace kobalune {

// The pictures that pop up over a figure. Crepes and drinks are in the order of `FoodType` and `DrinkType`.
enum class FeelsType {
  None,
  Happy,
  Bad,
  Ok,
  Strawberry,
  Banana,
  Grape,
  Fish,
  Mushroom,
  Lunch,
  Impassable,
  Smile,
  BitterSmile,
  X,
  Orange,
  DrinkCola,
  DrinkGinger,
  DrinkGrape,
  DrinkBanana,
  DrinkVanilla,
  DrinkChocolate,
  DrinkGreenTea,
  DrinkSweetRedBeanSoup,
  DrinkMilk,
  DrinkCoffee,
  Max
};

}  // namespace kobalune
