#pragma once

#include "game/data/store_data.h"

namespace kobalune {

// Bakes and burns the crepes of any wagon by the wall clock, whether or not a screen shows them.
class CrepeManager {
 public:
  static constexpr int kBakingSeconds = 5;

  // Binds the wagon of the scene; null at the villa.
  static void Init(StoreData* scene_store) { store = scene_store; }
  static void Monitoring(StoreData& wagon);
  static void Baking(CrepeData& crepe, int seconds = kBakingSeconds);
  // The player has topped the crepe.
  static void Complete(CrepeData& crepe, FoodType topping);
  static void Clean(CrepeData& crepe) { crepe.SetState(CrepeState::NONE); }
  // Gives the scene's crepes back the time that a pause took.
  static void UpdataBakingTime(int seconds);

 private:
  static inline StoreData* store = nullptr;
};

}  // namespace kobalune
