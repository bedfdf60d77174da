#pragma once

#include "engine/core/list.h"
#include "game/characters/clothes_set.h"
#include "game/data/area.h"
#include "game/data/food_type.h"
#include "game/data/worker_enums.h"
#include "game/staff/staff_state.h"

namespace kobalune {

// The numbers that govern a dog's needs, basket and growth.
struct CharacterData {
  static constexpr int PARTTIMER_HARVEST_MAX = 5;
  static constexpr int LEVEL_MAX = 5;
  static constexpr int EXP_MAX = 999;
  // The level of a dog that is found at work with no level saved.
  static constexpr int REGISTERED_LV = 3;
  static constexpr int SLEEPINESS_COST = 2;
  static constexpr int CLEANLINESS_COST = 4;
  static constexpr int BASE_STATUS = 100;
  static constexpr int MOTIVATION_MAX = 100;
  static constexpr int RESERVED_CLOTHES_MAX = 3;
};

// One of the sixteen staff dogs.
struct WorkerData {
  ClothesSet clothes;
  Array<ClothesSet, CharacterData::RESERVED_CLOTHES_MAX> reserved_clothes;
  int motivation = 0;
  // The basket; `NONE` is an empty slot.
  Array<FoodType, CharacterData::PARTTIMER_HARVEST_MAX> harvest;
  StaffState state = StaffState::NONE;
  Place place = Place::NONE;
  int level = -1;  // -1 until hired
  int exp = 0;
  EnumArray<SkillType, Working> working;
  int order = -1;  // how many dogs were hired before this one

  // The rest is not saved.
  EnumArray<WorkerStatus, int> status;  // 0 is exhausted
  int turn_count = 0;                   // turns left in the current work or rest
  float current_count = 0;              // seconds towards the next turn
  bool preparing = false;               // the staff office is placing the dog

  bool operator==(const WorkerData&) const = default;
};

}  // namespace kobalune
