#pragma once

#include "game/data/store_data.h"

namespace kobalune {

// Pours the drinks of any wagon by the wall clock.
class DrinkManager {
 public:
  static void Monitoring(StoreData& wagon);
  static void Pouring(DrinkData& drink, int seconds = DrinkData::FillupLimit);
  static void Clean(DrinkData& drink) { drink.SetState(DrinkState::NONE); }
};

}  // namespace kobalune
