#pragma once

#include "engine/core/list.h"
#include "game/data/mission_category.h"

namespace kobalune {

// A reward: a standing bonus in percent, from the moment it is claimed.
struct MissionPay {
  enum class Category { None = -1, Bone, Crepe, Drink, Max };

  Category category = Category::None;
  int type = -1;  // the `FoodType` of a crepe or the `DrinkType` of a drink
  int value = 0;
};

// Which missions are achieved, and whose rewards are claimed.
struct MissionData {
  using CategoryType = MissionCategory;

  static constexpr int TutorialCategory = 4;
  static constexpr EnumArray<MissionCategory, int> ItemMax = {{{1, 3, 1, 3, 5, 5, 9, 4, 7, 7}}};
  // The counts at which the missions of the counted categories are achieved.
  static constexpr Array<int, 7> CustomersValues = {20, 300, 600, 1000, 10000, 30000, 60000};
  static constexpr Array<int, 7> EarningsValues = {100, 300, 5000, 30000, 100000, 500000, 1000000};
  static constexpr Array<int, 9> JobsValues = {1, 2, 3, 5, 6, 8, 9, 10, 11};
  // The same for purchases of furniture and of clothes, whose missions start at this item.
  static constexpr Array<int, 2> kPurchaseValues = {50, 100};
  static constexpr int kFirstPurchaseItem = 3;

  struct Item {
    int achieved = 0;
    int pay = 0;

    bool operator==(const Item&) const = default;
  };

  struct Category {
    List<Item> items;

    bool operator==(const Category&) const = default;
  };

  EnumArray<MissionCategory, Category> categories;

  // Whether a reward is waiting to be claimed.
  bool IsUnacquired() const;

  bool operator==(const MissionData&) const = default;
};

}  // namespace kobalune
