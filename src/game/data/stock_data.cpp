/*
 * Keeps the counts, level and incoming boxes of the furniture and clothes storages in step with
 * the save file. The Stock template holds the shared logic and finds each storage's keys, item
 * tables and starting pieces in Rules. Load resets the object, then reads the counts and the
 * boxes. After that, each change to a count writes its saved value in the same step, and each
 * change to the boxes rewrites all their slots.
 */
#include "game/data/stock_data.h"

#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

// What sets the two storages apart.
template <class Type>
struct Rules;

template <>
struct Rules<FurnitureType> {
  static constexpr SaveKey kLevel = FURNITURE_STOCK_LEVEL;
  static constexpr SaveKey kCount = FURNITURE_STOCK_UNIT_COUNT;
  static constexpr SaveKey kPurchases = FURNITURE_PURCHASE_COUNT;
  static constexpr const auto& kItems = kFurnitureMax;

  // An item owned from the start loads as 0 instead of -1 when the save has no count: it is
  // acquired although no piece lies in storage.
  static bool OwnedFromStart(FurnitureType type, int id) {
    using enum FurnitureType;
    return ((type == Bed || type == Shower) && id == 1) || (type == Light && id == 0);
  }
};

template <>
struct Rules<ClothesType> {
  static constexpr SaveKey kLevel = CLOTHES_STOCK_LEVEL;
  static constexpr SaveKey kCount = CLOTHES_STOCK_UNIT_COUNT;
  static constexpr SaveKey kPurchases = CLOTHES_PURCHASE_COUNT;
  static constexpr const auto& kItems = kClothesMax;

  static bool OwnedFromStart(ClothesType type, int id) { return type == ClothesType::Head && id == 0; }
};

// A default box writes -1, None and -1, which Load skips as an empty slot.
void WriteBox(int slot, const FurnitureStock::DeliveryBox& box) {
  Stored(FURNITURE_DELIVERY_TIME, slot).WriteTime(box.time);
  Stored(FURNITURE_DELIVERY_TYPE, slot).Write(box.type);
  Stored(FURNITURE_DELIVERY_ID, slot).Write(box.id);
}

void WriteBox(int slot, const ClothesStock::DeliveryBox& box) {
  Stored(CLOTHES_DELIVERY_TIME, slot).WriteTime(box.time);
  Stored(CLOTHES_DELIVERY_HEAD, slot).Write(box.clothes);
}

// Writes every slot, so that the saved boxes have no gaps.
template <class Box>
void WriteBoxes(const List<Box>& boxes) {
  for (int slot = 0; slot < Box::Max; ++slot) WriteBox(slot, boxes.HasIndex(slot) ? boxes[slot] : Box());
}

template <class Box>
bool AddBox(List<Box>& boxes, const Box& box) {
  if (boxes.Count() >= Box::Max) return false;
  boxes.push_back(box);
  WriteBoxes(boxes);
  return true;
}

// With boxes A, B and C waiting, the slots end up holding B, C and an empty box.
template <class Box>
void RemoveOldestBox(List<Box>& boxes) {
  boxes.RemoveAt(0);
  WriteBoxes(boxes);
}

}  // namespace

// Appends to the lists and adds to the total, so it must run just once on a freshly reset object,
// as both Load methods see to.
template <class Type>
void Stock<Type>::LoadCounts() {
  level = Stored(Rules<Type>::kLevel).Between(1, LevelMax, 1);
  purchase_count = Stored(Rules<Type>::kPurchases).Int(-1);
  for (const Type type : EnumValues<Type>()) {
    for (int id = 0; id < Rules<Type>::kItems[type]; ++id) {
      const int count =
          Stored(Rules<Type>::kCount, type, id).Between(-1, Max, Rules<Type>::OwnedFromStart(type, id) ? 0 : -1);
      units[type].counts.push_back(count);
      // A -1 must not lower the total.
      total_count += std::max(count, 0);
    }
  }
}

template <class Type>
void Stock<Type>::LevelUp() {
  if (level < LevelMax) Stored(Rules<Type>::kLevel).Put(level, level + 1);
}

// Level 2 holds 200 pieces, so with 199 in storage one more fits and two do not. The id is tested
// first because -1 cannot index counts.
template <class Type>
bool Stock<Type>::IsPossibleAdd(Type type, int id, int count) const {
  return id != -1 && units[type].counts[id] + count <= Max && total_count + count <= level * CapacityMax;
}

template <class Type>
bool Stock<Type>::AddStock(Type type, int id) {
  if (!IsPossibleAdd(type, id)) return false;
  int& count = units[type].counts[id];
  // A first piece goes from -1 straight to 1.
  Stored(Rules<Type>::kCount, type, id).Put(count, std::max(count, 0) + 1);
  ++total_count;
  return true;
}

// Asked for 5 with 2 in storage, it takes 2. An item at -1 yields a negative amount and stays
// untouched, and one emptied to 0 still counts as acquired.
template <class Type>
void Stock<Type>::DelStock(Type type, int id, int count) {
  if (id == -1) return;
  int& in_storage = units[type].counts[id];
  const int taken = std::min(count, in_storage);
  if (taken <= 0) return;
  Stored(Rules<Type>::kCount, type, id).Put(in_storage, in_storage - taken);
  total_count -= taken;
}

template <class Type>
void Stock<Type>::SetPurchaseCount(int count) {
  Stored(Rules<Type>::kPurchases).Put(purchase_count, count);
}

template <class Type>
void Stock<Type>::AddPurchaseCount() {
  Stored(Rules<Type>::kPurchases).Add(purchase_count, 1);
}

// Counts of -1, 0 and 3 give 2.
template <class Type>
int Stock<Type>::GetComplete(Type type) const {
  const List<int>& counts = units[type].counts;
  return counts.Count() - static_cast<int>(std::count(counts.begin(), counts.end(), -1));
}

// The member definitions live in this source file, so a further kind of storage links only if it
// is instantiated here.
template class Stock<FurnitureType>;
template class Stock<ClothesType>;

void FurnitureStock::Load() {
  *this = {};
  LoadCounts();
  for (int slot = 0; slot < DeliveryBox::Max; ++slot) {
    const int64_t time = Stored(FURNITURE_DELIVERY_TIME, slot).Time();
    const FurnitureType type = Stored(FURNITURE_DELIVERY_TYPE, slot).Member(FurnitureType::None);
    if (time < 0 || type == FurnitureType::None) continue;
    // The type has to be known before the id, as it sets the id's upper bound.
    const int id = Stored(FURNITURE_DELIVERY_ID, slot).IndexBelow(kFurnitureMax[type]);
    if (id != -1) delivery_list.push_back({{time}, type, id});
  }
}

bool FurnitureStock::SetDeliveryBox(int64_t start_time, FurnitureType type, int id) {
  return AddBox(delivery_list, {{start_time}, type, id});
}

void FurnitureStock::RemoveDeliveryBox() { RemoveOldestBox(delivery_list); }

void ClothesStock::Load() {
  *this = {};
  LoadCounts();
  for (int slot = 0; slot < DeliveryBox::Max; ++slot) {
    const int64_t time = Stored(CLOTHES_DELIVERY_TIME, slot).Time();
    const ClothesSet clothes = Stored(CLOTHES_DELIVERY_HEAD, slot).Outfit();
    if (time >= 0 && clothes.IsEnabled()) delivery_list.push_back({{time}, clothes});
  }
}

// Pieces are stored one by one, so a full item does not keep the others out; an id of -1 is passed
// over.
void ClothesStock::AddStock(const ClothesSet& clothes) {
  for (const ClothesType type : EnumValues<ClothesType>()) AddStock(type, clothes.GetValue(type));
}

bool ClothesStock::SetDeliveryBox(int64_t start_time, const ClothesSet& clothes) {
  return AddBox(delivery_list, {{start_time}, clothes});
}

void ClothesStock::RemoveDeliveryBox() { RemoveOldestBox(delivery_list); }

}  // namespace kobalune
