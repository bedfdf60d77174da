/*
 * Answers price questions from constant tables, indexed by level, count, area, or type and id.
 * Resale prices are derived from the purchase prices, so only the latter are kept. What customers
 * pay starts from the base prices in the header and grows by a percentage, rounded for a wished
 * item and cut down for any other. The lookups change no state and leave their index unchecked;
 * Init() compares only the furniture counts.
 */
#include "game/data/price.h"

#include "engine/core/vec.h"
#include "game/data/area.h"
#include "game/data/utils.h"

namespace kobalune {
namespace {

// Selling brings back a fifth.
constexpr int kSaleDivisor = 5;
constexpr int kVillaPrice = 30000;
// Indexed by the area to be opened. The villa is kept out of the table, since its key of -1 cannot
// be an index.
constexpr Array<int, Area::MAX> kAreaPrices = {0, 3000, 10000, 30000, 100000};
constexpr Array<int, 5> kFurnitureStoragePrices = {0, 100, 3000, 10000, 50000};
constexpr Array<int, 4> kClothesStoragePrices = {0, 1000, 10000, 50000};
// Twelve entries, so `count` runs from 0 to 11: the first dog is free and the last costs 15000.
constexpr Array<int, 12> kHiringPrices = {0, 200, 500, 1000, 1300, 1600, 2000, 3000, 4000, 5000, 10000, 15000};

// clang-format off
const EnumArray<FurnitureType, List<int>> kFurniturePrices = {{{
    /* Tv */        {200, 800, 1500, 500, 400, 300, 300, 300, 300, 300, 500},
    /* Bed */       {300, 200, 200, 500, 500, 600, 700, 400, 400, 400, 400, 400, 300, 300},
    /* Chair */     {500, 500, 1000, 300, 200, 200, 300, 200, 400, 200,
                     100, 300, 300, 300, 300, 300, 500, 300, 300, 300},
    /* Carpet */    {200, 400, 400, 600, 600, 500, 250, 250, 250, 250, 250, 400, 400},
    /* Vehicle */   {30, 40},
    /* Shower */    {600, 100, 100, 200, 1000, 400, 500, 600, 600, 600, 600, 600, 500},
    /* Fridge */    {200, 200, 600, 400, 300, 300, 300, 300, 300},
    /* Light */     {500, 1000, 800, 1000, 400, 400, 400, 400, 400, 400, 400, 450, 450, 600},
    /* Table */     {300, 300, 500, 1000, 1000, 600, 400, 500, 450, 400, 400, 400, 400, 400, 550},
    /* Accessory */ {300, 300, 300, 300, 300, 1000, 150, 200, 100, 100, 200, 200, 600, 500, 600, 800},
}}};

// The id is the index, so an insertion in the middle would shift the price of each later id.
// Bottoms has no prices, and no id is valid for it.
const EnumArray<ClothesType, List<int>> kClothesPrices = {{{
    /* Head */    {100, 200, 150, 100, 250, 200, 300, 600, 150, 200, 350, 50, 50, 250, 350, 200, 250, 400,
                   200, 400, 300, 500, 250, 350, 350, 400, 450, 300, 500, 500, 500, 500, 400, 500, 400, 600},
    /* Tops */    {100, 300, 100, 200, 100, 200, 100, 100, 150, 100, 300, 150, 500, 400,
                   350, 400, 300, 300, 400, 500, 400, 450, 200, 450, 500, 500, 500, 500},
    /* Bottoms */ {},
}}};
// clang-format on

// The tenth added before rounding turns half a coin of bonus into a whole one.
int WishedPrice(int base, int bonus) { return base + RoundToInt(static_cast<float>(base * bonus) / 100 + 0.1F); }

// Integer division drops the fraction: with a bonus of 30, a base of 5 gains 150 / 100 = 1, while
// a base of 2 gains 60 / 100 = 0 and stays at 2.
int UnwishedPrice(int base, int bonus) { return base + base * bonus / 100; }

}  // namespace

void Price::Init() {
  for (const FurnitureType type : EnumValues<FurnitureType>()) {
    // Compares only the lengths, which finds a missing or surplus price but not a misplaced one.
    if (kFurniturePrices[type].Count() == kFurnitureMax[type]) continue;
    Utils::Error("BuyFurniturePrices Error. furniture=" + std::string(EnumName(type)));
  }
}

int Price::BuyFurniture(FurnitureType type, int id) { return kFurniturePrices[type][id]; }
// The table holds multiples of 5, so the division loses nothing: a vehicle of 30 coins brings back
// 6.
int Price::SalesFurniture(FurnitureType type, int id) { return BuyFurniture(type, id) / kSaleDivisor; }
int Price::BuyClothes(ClothesType type, int id) { return kClothesPrices[type][id]; }
int Price::SalesClothes(ClothesType type, int id) { return BuyClothes(type, id) / kSaleDivisor; }
int Price::BuyFurnitureStorage(int level) { return kFurnitureStoragePrices[level]; }
int Price::BuyClothesStorage(int level) { return kClothesStoragePrices[level]; }
int Price::BuyAddParttimer(int count) { return kHiringPrices[count]; }
int Price::BuyNextArea(int area) { return area == -1 ? kVillaPrice : kAreaPrices[area]; }

// A crepe of 10 coins with a bonus of 5 gains 0.5 + 0.1 = 0.6, which rounds to 1, so the customer
// pays 11.
int Price::BuyCrepe(FoodType type, int bonus) { return WishedPrice(BuyCrepePrice[type], bonus); }
int Price::BuyDrink(DrinkType type, int bonus) { return WishedPrice(BuyDrinkPrice[type], bonus); }
// The type plays no part: whichever crepe is handed over, the base is the same 5 coins.
int Price::BuyUnLikeCrepe(FoodType /*type*/, int bonus) { return UnwishedPrice(UNLIKE_CREPE, bonus); }
int Price::BuyUnLikeDrink(DrinkType /*type*/, int bonus) { return UnwishedPrice(UNLIKE_DRINK, bonus); }

}  // namespace kobalune
