#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "game/characters/character_type.h"
#include "game/characters/clothes_set.h"
#include "game/data/kitchen_data.h"
#include "game/data/paint_parts.h"

namespace kobalune {

// One of a wagon's customer slots.
struct CustomerData {
  using eState = CustomerState;

  CharacterType type = CharacterType::None;  // `None` in an empty slot
  int id = 0;
  ClothesSet clothes;
  CustomerState state = CustomerState::NONE;
  FoodType request_food = FoodType::NONE;
  DrinkType request_drink = DrinkType::None;
  int turn_count = 0;  // not saved

  bool operator==(const CustomerData&) const = default;
};

// The wagon of one area, which goes on working while it is off screen.
struct StoreData {
  using Customer = CustomerData;
  using Plate = PlateData;
  using Crepe = CrepeData;
  using Drink = DrinkData;
  using Fridge = FridgeData;
  using WagonColorParts = kobalune::WagonColorParts;

  static constexpr int WAITING_MAX = 20;
  static constexpr int ORDER_MAX = 3;
  static constexpr int EATING_MAX = 10;
  static constexpr int CUSTOMER_MAX = WAITING_MAX + ORDER_MAX + EATING_MAX;
  static constexpr int PLATE_MAX = 3;
  static constexpr int POPULAR_FOOD_MAX = 3;

  int reg = 0;               // 1 once the area is open
  int first_appearance = 1;  // 1 until the wagon has driven in
  EnumArray<WagonColorParts, Color> color;
  Array<FoodType, POPULAR_FOOD_MAX> popular_menu;
  Fridge fridge;
  List<int> visit_parttimer;  // the dogs that work here
  int stock_sales = 0;        // coins taken off screen and not yet collected
  Array<Customer, CUSTOMER_MAX> customers;
  Array<Plate, PLATE_MAX> plates;
  Array<Drink, Drink::Max> drink;

  // Customer slots in the queue, at the counters and eating. Loading rebuilds these from the customers' states.
  List<int> wait_customer;
  List<int> order_customer;
  List<int> eating_customer;

  bool operator==(const StoreData&) const = default;
};

}  // namespace kobalune
