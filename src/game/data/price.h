#pragma once

#include "game/characters/clothes_type.h"
#include "game/data/food_type.h"
#include "game/furniture/furniture_type.h"

namespace kobalune {

// Every price of the game, in coins. A `bonus` is the percentage that claimed missions add.
struct Price {
  static constexpr int UNLIKE_CREPE = 5;
  static constexpr int UNLIKE_DRINK = 2;
  static constexpr EnumArray<FoodType, int> BuyCrepePrice = {{{10, 15, 20, 20, 25}}};
  static constexpr EnumArray<DrinkType, int> BuyDrinkPrice = {{{5, 5, 10, 10, 15, 15, 20, 20, 25, 25}}};

  // Checks that every piece of furniture has a price.
  static void Init();

  static int BuyFurniture(FurnitureType type, int id);
  static int SalesFurniture(FurnitureType type, int id);
  static int BuyClothes(ClothesType type, int id);
  static int SalesClothes(ClothesType type, int id);
  // For raising a storage from `level` to the next.
  static int BuyFurnitureStorage(int level);
  static int BuyClothesStorage(int level);
  // For the next dog, when `count` ordinary dogs are hired.
  static int BuyAddParttimer(int count);
  // For opening an area; -1 is the villa.
  static int BuyNextArea(int area);

  // What a customer pays for what was wished, and for anything else.
  static int BuyCrepe(FoodType type, int bonus);
  static int BuyDrink(DrinkType type, int bonus);
  static int BuyUnLikeCrepe(FoodType type, int bonus);
  static int BuyUnLikeDrink(DrinkType type, int bonus);
};

}  // namespace kobalune
