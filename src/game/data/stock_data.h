#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "game/characters/clothes_set.h"
#include "game/furniture/furniture_type.h"

namespace kobalune {

// How many of each piece of one kind are in storage; -1 for a piece that was never acquired.
struct StockUnit {
  List<int> counts;

  bool operator==(const StockUnit&) const = default;
};

// A purchase on its way into storage. Boxes are opened oldest first.
struct DeliveryOrder {
  static constexpr int Max = 3;

  int64_t time = -1;

  // The moment from which the box may be opened.
  int64_t GetLimit() const { return time; }

  bool operator==(const DeliveryOrder&) const = default;
};

// What the storages of furniture and of clothes have in common. `Type` is the enumeration of their kinds.
template <class Type>
class Stock {
 public:
  static constexpr int CapacityMax = 100;  // pieces for each level
  static constexpr int Max = 99;           // pieces of one item
  static constexpr int LevelMax = std::is_same_v<Type, FurnitureType> ? 5 : 4;

  int level = 1;
  EnumArray<Type, StockUnit> units;
  int total_count = 0;
  int purchase_count = -1;  // -1 in a save that has not counted them yet

  void LevelUp();
  // Whether `count` more of an item fit; never for the id -1.
  bool IsPossibleAdd(Type type, int id, int count = 1) const;
  bool AddStock(Type type, int id);
  // Takes pieces out, as far as there are any.
  void DelStock(Type type, int id, int count = 1);
  void SetPurchaseCount(int count);
  void AddPurchaseCount();
  // How many items of a kind were ever acquired.
  int GetComplete(Type type) const;

  bool operator==(const Stock&) const = default;

 protected:
  void LoadCounts();
};

struct FurnitureStock : Stock<FurnitureType> {
  struct DeliveryBox : DeliveryOrder {
    FurnitureType type = FurnitureType::None;
    int id = -1;

    bool operator==(const DeliveryBox&) const = default;
  };

  List<DeliveryBox> delivery_list;

  void Load();
  // False when three boxes are waiting already.
  bool SetDeliveryBox(int64_t start_time, FurnitureType type, int id);
  void RemoveDeliveryBox();

  bool operator==(const FurnitureStock&) const = default;
};

struct ClothesStock : Stock<ClothesType> {
  struct DeliveryBox : DeliveryOrder {
    ClothesSet clothes;

    bool operator==(const DeliveryBox&) const = default;
  };

  List<DeliveryBox> delivery_list;

  void Load();
  using Stock::AddStock;
  // Stores each piece of the outfit that fits.
  void AddStock(const ClothesSet& clothes);
  // False when three boxes are waiting already.
  bool SetDeliveryBox(int64_t start_time, const ClothesSet& clothes);
  void RemoveDeliveryBox();

  bool operator==(const ClothesStock&) const = default;
};

}  // namespace kobalune
