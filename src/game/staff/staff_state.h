#pragma once

namespace kobalune {

// Where a staff dog is in its round of work and rest. The numbers are saved; the farm states follow `FoodType`.
enum class StaffState {
  INACTIVITY = -1,
  NONE,
  SLEEPING,
  EATING,
  SHOWER,
  SLEEPY,
  HUNGRY,
  WAIT_CATERING,
  FILTHY,
  GO_COOKING,
  COOKING,
  GO_FLYER,
  FLYER,
  GO_FARM_STRAWBERRY,
  GO_FARM_BANANA,
  GO_FARM_GRAPE,
  GO_FARM_FISH,
  GO_FARM_MUSHROOM,
  FARM_STRAWBERRY,
  FARM_BANANA,
  FARM_GRAPE,
  FARM_FISH,
  FARM_MUSHROOM,
  TRASH,
  GO_VILLA,
  VILLA,
  CREPE_EATING,
  GIFT_CREPE,
  STAY_FARM_STRAWBERRY,
  STAY_FARM_BANANA,
  STAY_FARM_GRAPE,
  STAY_FARM_FISH,
  STAY_FARM_MUSHROOM,
  STAY_FLYER,
  GIFT_DRINK,
  MAX
};

}  // namespace kobalune
