#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "game/data/area.h"
#include "game/data/food_type.h"
#include "game/data/store_enums.h"

namespace kobalune {

// A timer on the wall clock, so that it runs on while the game is away.
struct KitchenTimer {
  int64_t start_time = 0;  // in ticks
  int time = 0;            // its length in seconds

  void SetTimer(int seconds);
  void ClearTimer() { *this = {}; }
  void ResettingTime(int seconds) { time = seconds; }
  // The moment at which it runs out.
  int64_t GetLimit() const;

  bool operator==(const KitchenTimer&) const = default;
};

// The crepe on a plate. It is not saved.
struct CrepeData : KitchenTimer {
  using eState = CrepeState;
  static constexpr int BurntLimit = 20;

  CrepeState state = CrepeState::NONE;
  FoodType food_type = FoodType::NONE;

  void SetBakedTime(int seconds) { SetTimer(seconds); }
  // Starts the time to burning from the moment the crepe was done, however long ago that was.
  void SetBurntTime(int64_t baked_time);
  // Only a complete crepe keeps its topping.
  void SetState(CrepeState new_state);
  void SetFoodType(FoodType topping) { food_type = topping; }

  bool operator==(const CrepeData&) const = default;
};

// A cooking plate. Only the waiting customer is saved.
struct PlateData {
  int use_chara = -1;   // the cook
  int wait_chara = -1;  // the customer's slot
  CrepeData cook_crepe;
  int restart_count = 0;  // seconds caught up after time away

  bool operator==(const PlateData&) const = default;
};

// A drink machine, unlocked with bones. Only the bones are saved.
struct DrinkData : KitchenTimer {
  using eState = DrinkState;
  static constexpr int Max = 2;
  static constexpr int FillupLimit = 3;

  int area = 0;
  int id = 0;
  DrinkType type = DrinkType::None;
  DrinkState state = DrinkState::NONE;
  int bone_count = 0;
  int restart_count = 0;

  DrinkData() = default;
  // Loads machine `machine` of an area.
  DrinkData(int machine_area, int machine);

  static constexpr DrinkType GetDrinkType(int area, int id) { return static_cast<DrinkType>(area * Max + id); }
  // The area whose wagon pours it.
  static constexpr int GetArea(DrinkType type) { return static_cast<int>(type) / Max; }

  void SetState(DrinkState new_state) { state = new_state; }
  int BoneMax() const;
  bool IsUnlock() const { return bone_count >= BoneMax(); }
  // Tells whether these bones unlocked the machine.
  bool AddBone(int add_count);

  bool operator==(const DrinkData&) const = default;
};

// A wagon's fridge: five dishes, each holding one kind of food.
struct FridgeData {
  static constexpr int FoodMax = 9;
  static constexpr int DishesMax = 5;
  static constexpr int FridgeMax = FoodMax * DishesMax;

  struct Dishes {
    int index = 0;
    FoodType type = FoodType::NONE;
    int count = 0;
    bool operate = false;  // the player is dragging a food out of it

    bool operator==(const Dishes&) const = default;
  };

  Array<Dishes, DishesMax> dishes = {{{0}, {1}, {2}, {3}, {4}}};

  void Load(int area);
  // The dish for one more food: the emptiest that holds its kind and has room, else the first empty one, else -1.
  int Reserved(FoodType type) const;
  void Add(int area, FoodType type, int index);
  void Del(int area, int index);
  EnumArray<FoodType, int> GetFoodCount() const;

  bool operator==(const FridgeData&) const = default;
};

}  // namespace kobalune
