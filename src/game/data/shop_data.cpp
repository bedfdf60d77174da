/*
 * Draws what the shop offers, keeps it in the save and reads it back. Replace() gathers what may
 * be sold, draws up to 16 products for each floor, and writes the time and both floors.
 * LoadShopData() rebuilds the lists from the save, and SetProductSoldout() marks one product and
 * writes its floor again, so that memory and save stay in step.
 */
#include "game/data/shop_data.h"

#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/furniture_data.h"
#include "game/data/sprite_clothes.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;
using Products = List<ShopData::Product>;

// An area of -1 means no particular one, so such an item does not wait for an area.
bool IsSoldHere(int sale_area) { return sale_area == -1 || Data::IsAreaRegON(sale_area); }

bool IsOnSale(FurnitureType type, int id) {
  const FurnitureData::PartsData& item = FurnitureData::GetPartsData(type, id);
  return item.IsListed() && IsSoldHere(item.area);
}

bool IsOnSale(ClothesType type, int id) {
  return IsSoldHere(type == ClothesType::Head ? SpriteClothes::AreaHead(id) : SpriteClothes::AreaTops(id));
}

// What may be offered, grouped by kind. Kinds with nothing to offer are left out.
template <class Type>
List<Products> Candidates(const EnumArray<Type, int>& item_counts) {
  List<Products> kinds;
  for (const Type type : EnumValues<Type>()) {
    Products kind;
    for (int id = 0; id < item_counts[type]; ++id) {
      if (IsOnSale(type, id)) kind.push_back({ToInt(type), id});
    }
    // Draw() takes an item from whichever kind it picks, so no kind may be empty there.
    if (!kind.empty()) kinds.push_back(kind);
  }
  return kinds;
}

// Picks a kind first and then an item, so that small kinds are seen as often as large ones.
Products Draw(List<Products> kinds) {
  // Items are taken out of the function's own copy of the lists, so no product comes up twice.
  // With fewer than 16 candidates, the draw ends when they run out.
  Products drawn;
  while (drawn.Count() < ShopData::ProductMax && !kinds.empty()) {
    const int kind = Random::Range(0, kinds.Count());
    const int item = Random::Range(0, kinds[kind].Count());
    drawn.push_back(kinds[kind][item]);
    kinds[kind].RemoveAt(item);
    if (kinds[kind].empty()) kinds.RemoveAt(kind);
  }
  return drawn;
}

void WriteFloor(ShopType floor, const Products& products) {
  // Writes all 16 slots: those past the end get the defaults -1, -1 and 0, which overwrite what a
  // longer list left there.
  for (int slot = 0; slot < ShopData::ProductMax; ++slot) {
    const ShopData::Product product = products.HasIndex(slot) ? products[slot] : ShopData::Product();
    Stored(SHOP_PRODUCT_TYPE, floor, slot).Write(product.type);
    Stored(SHOP_PRODUCT_ID, floor, slot).Write(product.id);
    Stored(SHOP_PRODUCT_SOLDOUT, floor, slot).Write(product.soldout);
  }
}

template <class Type>
Products ReadFloor(ShopType floor, const EnumArray<Type, int>& item_counts) {
  Products products;
  for (int slot = 0; slot < ShopData::ProductMax; ++slot) {
    const Type type = Stored(SHOP_PRODUCT_TYPE, floor, slot).Member(Type::None);
    // The kind has to be checked before it serves as an index into `item_counts`. Unused slots
    // drop out here, and later products move up.
    if (type == Type::None) continue;
    const int id = Stored(SHOP_PRODUCT_ID, floor, slot).IndexBelow(item_counts[type]);
    if (id != -1) products.push_back({ToInt(type), id, Stored(SHOP_PRODUCT_SOLDOUT, floor, slot).Int(Data::NO)});
  }
  return products;
}

}  // namespace

void ShopData::Replace(bool force) {
  const int64_t now = Clock::Now();
  // 1800 seconds times 1000 is 1,800,000, as the clock counts in milliseconds. `force` skips the
  // wait but still starts a new one below.
  if (!force && now - time < Time * Data::_1000msec) return;
  products[ShopType::Furniture].list = Draw(Candidates(kFurnitureMax));
  products[ShopType::Clothes].list = Draw(Candidates(kClothesMax));
  time = now;
  Stored(SHOP_REPLACE_TIME).WriteTime(time);
  for (const ShopType floor : EnumValues<ShopType>()) WriteFloor(floor, products[floor].list);
}

void Data::LoadShopData() {
  shop_data.time = Stored(SHOP_REPLACE_TIME).Time();
  shop_data.products[ShopType::Furniture].list = ReadFloor(ShopType::Furniture, kFurnitureMax);
  shop_data.products[ShopType::Clothes].list = ReadFloor(ShopType::Clothes, kClothesMax);
}

// `index` counts in the list in memory, where dropped slots leave no gaps. Writing the whole floor
// makes the slots of the save match these positions again.
void Data::SetProductSoldout(ShopType shop_type, int index) {
  Products& products = shop_data.products[shop_type].list;
  products[index].soldout = YES;
  WriteFloor(shop_type, products);
}

}  // namespace kobalune
