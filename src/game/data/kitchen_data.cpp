/*
 * Runs the kitchen's timers, drink machines and fridges. A timer holds just a start and a length,
 * from which GetLimit derives its end. Bones and the contents of the fridge go through Stored
 * entries. To put a food away, Reserved picks the dish whose index Add then takes.
 */
#include "game/data/kitchen_data.h"

#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

constexpr int kFirstDrinkBones = 50;
constexpr int kDrinkBones = 100;

void PutDish(int area, FridgeData::Dishes& dish, FoodType type, int count) {
  Stored(WAGON_FRIDGE_TYPE, area, dish.index).Put(dish.type, type);
  Stored(WAGON_FRIDGE_STOCK, area, dish.index).Put(dish.count, count);
}

}  // namespace

void KitchenTimer::SetTimer(int seconds) {
  time = seconds;
  start_time = Clock::Now();
}

int64_t KitchenTimer::GetLimit() const { return start_time + time * Data::_1000msec; }

void CrepeData::SetBurntTime(int64_t baked_time) {
  // The limit lies 20 seconds after baked_time, so for a crepe that was done 30 seconds ago it
  // passed 10 seconds ago.
  time = BurntLimit;
  start_time = baked_time;
}

void CrepeData::SetState(CrepeState new_state) {
  state = new_state;
  if (state != CrepeState::COMPLETE) food_type = FoodType::NONE;
}

// The members are initialised in their declared order, so area and id are ready when type needs
// them. Area 1 and machine 0 give drink 1 * 2 + 0 = 2, which is Grape.
DrinkData::DrinkData(int machine_area, int machine)
    : area(machine_area),
      id(machine),
      type(GetDrinkType(area, id)),
      bone_count(Stored(DRINK_BONE_COUNT, area, id).Int(0)) {}

int DrinkData::BoneMax() const { return type == DrinkType::Cola ? kFirstDrinkBones : kDrinkBones; }

bool DrinkData::AddBone(int add_count) {
  // Only the call that reaches BoneMax() returns true: Cola at 48 bones plus 3 does, and later
  // calls add nothing.
  if (IsUnlock()) return false;
  Stored(DRINK_BONE_COUNT, area, id).Add(bone_count, add_count);
  return IsUnlock();
}

void FridgeData::Load(int area) {
  for (Dishes& dish : dishes) {
    dish.type = Stored(WAGON_FRIDGE_TYPE, area, dish.index).Member(FoodType::NONE);
    dish.count = dish.type == FoodType::NONE ? 0 : Stored(WAGON_FRIDGE_STOCK, area, dish.index).Between(0, FoodMax, 0);
  }
}

int FridgeData::Reserved(FoodType type) const {
  const Dishes* emptiest = nullptr;
  for (const Dishes& dish : dishes) {
    // A full dish is passed over, as 9 is not below FoodMax. Counts of 9, 4 and 2 pick the dish
    // with 2, and the first one wins a tie.
    if (dish.type == type && dish.count < (emptiest ? emptiest->count : FoodMax)) emptiest = &dish;
  }
  if (emptiest) return emptiest->index;
  for (const Dishes& dish : dishes) {
    if (dish.type == FoodType::NONE) return dish.index;
  }
  return -1;
}

void FridgeData::Add(int area, FoodType type, int index) {
  // The index must be that of a dish; the -1 with which Reserved reports a full fridge must not
  // get here.
  Dishes& dish = dishes[index];
  PutDish(area, dish, type, std::min(dish.count + 1, FoodMax));
}

void FridgeData::Del(int area, int index) {
  Dishes& dish = dishes[index];
  const int left = std::max(dish.count - 1, 0);
  // Taking the last food frees the dish for any kind.
  PutDish(area, dish, left > 0 ? dish.type : FoodType::NONE, left);
}

EnumArray<FoodType, int> FridgeData::GetFoodCount() const {
  EnumArray<FoodType, int> counts{};
  for (const Dishes& dish : dishes) {
    if (dish.type != FoodType::NONE) counts[dish.type] += dish.count;
  }
  return counts;
}

}  // namespace kobalune
