/*
 * Drives the saved game state through its setters and checks limits, rewards, stock and the shop,
 * then the row layout of scroll lists. Tests seed or read the key-value store directly and call
 * LoadData to see what a save turns into. Time comes from a clock that the tests move by hand, so
 * waiting costs nothing. Several methods named Set add their argument to the current value, which
 * the expected numbers rely on.
 */
#include "game/data/data.h"

#include <functional>

#include "game/data/furniture_data.h"
#include "game/data/price.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using testing::ElementsAre;

class DataTest : public WorldTest {
 protected:
  DataTest() { data.LoadData(); }

  // Members are initialised before the constructor's body runs, so Init has made the instance by
  // the time LoadData is called on it.
  Data& data = *Data::Init();
};

TEST_F(DataTest, CountersStopAtTheirCaps) {
  data.SetCoinCount(2'000'000);
  EXPECT_EQ(data.coin, 999'999);
  data.SetTotalCoin(5);
  // Adding this to the 5 would overflow an int, so the cap has to be applied without forming the
  // plain sum.
  data.SetTotalCoin(std::numeric_limits<int>::max());
  EXPECT_EQ(data.total_coin, 999'999'999);
  data.SetBuyBone(9);
  // The limit of 9999 covers earned and bought bones together, while the lifetime total goes on to
  // 20,000.
  data.IncreaseBone(20'000);
  EXPECT_EQ(data.GetSumBone(), 9999);
  EXPECT_EQ(data.total_bone, 20'000);

  // A save may hold more than the cap. Such coins are neither cut down to 999,999 nor added to.
  store.SetInt("COIN", 1'234'567);
  data.LoadData();
  data.SetCoinCount(2'000'000);
  EXPECT_EQ(data.coin, 1'234'567);
}

TEST_F(DataTest, CountersOfASaveAtTheLargestNumberGoOnWithoutOverflowing) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  struct Counter {
    const char* key;
    std::function<void(Data&)> add;
    std::function<int(const Data&)> read;
    // Counters without a cap of their own stay at the largest int. The others name the cap to
    // which a greater saved value is brought down.
    int after = kLargest;
  };
  const Counter counters[] = {
      {"COIN", [](Data& d) { d.AddCoins(100); }, [](const Data& d) { return d.coin; }},
      {"RUNNING_TIME", [](Data& d) { d.CountRunningSecond(); }, [](const Data& d) { return d.running_time; }},
      {"WAGON_STOCK_SALES_0", [](Data& d) { d.AddStockSales(0, 100); },
       [](const Data& d) { return d.store_data[0].stock_sales; }},
      {"TOTAL_COIN", [](Data& d) { d.SetTotalCoin(5); }, [](const Data& d) { return d.total_coin; }, Data::TOTAL_MAX},
      {"TOTAL_CUSTOMER", [](Data& d) { d.SetTotalCustomer(1); }, [](const Data& d) { return d.total_customer; },
       Data::TOTAL_MAX},
      {"BONE", [](Data& d) { d.IncreaseBone(1); }, [](const Data& d) { return d.bone; }, Data::BONE_MAX},
      {"TOTAL_BONE", [](Data& d) { d.IncreaseBone(1); }, [](const Data& d) { return d.total_bone; }},
      {"PENDING_BONE", [](Data& d) { d.DecreaseBone(1); }, [](const Data& d) { return d.pending_bone; }},
      {"ONSEN_BONE", [](Data& d) { d.SetOnsenBone(); }, [](const Data& d) { return d.onsen_bone; }},
      {"SKY_TERRACE_BONE", [](Data& d) { d.SetSkyTerraceBone(); }, [](const Data& d) { return d.sky_terrace_bone; }},
      {"VILLA_UNLOCK_BONE_0", [](Data& d) { d.SetVillaStockBone(0); },
       [](const Data& d) { return d.villa_data.unlock_bone[0]; }},
      {"DRINK_BONE_COUNT_0_0", [](Data& d) { d.store_data[0].drink[0].AddBone(1); },
       [](const Data& d) { return d.store_data[0].drink[0].bone_count; }},
      {"FURNITURE_PURCHASE_COUNT", [](Data& d) { d.furniture_stock.AddPurchaseCount(); },
       [](const Data& d) { return d.furniture_stock.purchase_count; }},
      {"CLOTHES_PURCHASE_COUNT", [](Data& d) { d.clothes_stock.AddPurchaseCount(); },
       [](const Data& d) { return d.clothes_stock.purchase_count; }},
      {"PUZZLE_PLAY_COUNT",
       [](Data& d) {
         // The puzzle's numbers have a load call of their own, which must read the seeded count
         // before it is raised.
         d.LoadPuzzleData();
         d.SetPuzzlePlayCount();
       },
       [](const Data& d) { return d.puzzle_data.play_count; }},
      {"DIG_PLAY_COUNT", [](Data& d) { d.SetDigPlayCount(); }, [](const Data& d) { return d.dig_data.play_count; }},
      {"WORKER_EXP_0", [](Data& d) { d.SetDogExp(0, 1); }, [](const Data& d) { return d.worker[0].exp; },
       CharacterData::EXP_MAX},
      {"WORKER_MOTIVATION_0", [](Data& d) { d.AddCharacterMotivation(0, 1); },
       [](const Data& d) { return d.worker[0].motivation; }, CharacterData::MOTIVATION_MAX},
  };
  for (const Counter& counter : counters) {
    SCOPED_TRACE(counter.key);
    // Every counter starts from an empty store, so values left by the one before cannot play a
    // part.
    store.DeleteAll();
    // At the highest level experience stops at its maximum. Below it, the gain would raise the
    // level and set the experience back to 0.
    store.SetInt("WORKER_LEVEL_0", CharacterData::LEVEL_MAX);
    store.SetInt(counter.key, kLargest);
    data.LoadData();
    counter.add(data);
    EXPECT_EQ(counter.read(data), counter.after);
    // The value must be right in the store too, or the next load would bring back the old number.
    EXPECT_EQ(store.FindInt(counter.key), counter.after);
  }
  store.SetInt("COIN", kLargest);
  data.LoadData();
  // Coins above the cap can be spent in full: the largest int minus itself is exactly 0.
  data.AddCoins(-kLargest);
  EXPECT_EQ(data.coin, 0);
}

TEST_F(DataTest, EarnedBonesAreSpentBeforeTheBackends) {
  data.IncreaseBone(3);
  data.SetBuyBone(10);
  data.DecreaseBone(5);
  // Of the 5 bones spent, 3 come from the earned ones and 2 from the 10 bought. Those 2 are also
  // noted as pending.
  EXPECT_EQ(std::tuple(data.bone, data.buy_bone, data.pending_bone), std::tuple(0, 8, 2));
}

TEST_F(DataTest, TimeAwayIsNegativeWhenTheClockWasSetBack) {
  Data::SetSystemTime();
  // An hour back in clock ticks must come out as -3600 seconds, not as zero or a positive time.
  clock.ticks -= 3600 * Data::_1000msec;
  EXPECT_EQ(Data::GetSystemDiffTime(), -3600);
}

TEST_F(DataTest, ADogLearnsAJobWithEachOfItsFirstLevels) {
  for (const int id : {0, 1, 2}) data.SetWorkerOrder(id);
  data.SetLevelAndWorking(2);
  const WorkerData& dog = data.worker[2];
  data.SetDogExp(2, 49);
  EXPECT_FALSE(data.level_up);
  data.SetDogExp(2, 500);
  EXPECT_TRUE(data.level_up);
  // 49 + 500 is far more than the first level needs, but the surplus is dropped and experience
  // starts again at 0.
  EXPECT_EQ(std::pair(dog.level, dog.exp), std::pair(2, 0));
  // Level 2 opens the first two jobs, and the third is still locked.
  EXPECT_THAT(dog.working.items, ElementsAre(Working::SELECTED, Working::SELECTED, Working::ROCK));

  // Three meals lift the dog from level 2 to 5. The last two would add up to 1200, but stop at
  // 999.
  for (int meal = 0; meal < 5; ++meal) data.SetDogExp(2, 600);
  EXPECT_EQ(std::pair(dog.level, dog.exp), std::pair(5, 999));
  EXPECT_EQ(dog.working[SkillType::HARVEST], Working::SELECTED);
  data.AddCharacterHunger(2, 500);
  data.AddCharacterSleepiness(2, -500);
  // The 500 stops at an upper limit of 150, and the -500 stops at 0.
  EXPECT_THAT(dog.status.items, ElementsAre(150, 0, 100));
}

TEST_F(DataTest, FoodGoesToTheEmptiestDishOfItsKind) {
  FridgeData& fridge = data.store_data[0].fridge;
  for (const int dish : {1, 1, 3}) fridge.Add(0, FoodType::STRAWBERRY, dish);
  // Dish 1 holds two strawberries and dish 3 only one, so 3 is chosen. A dish of the same food
  // comes before an empty one, or 0 would be the answer.
  EXPECT_EQ(fridge.Reserved(FoodType::STRAWBERRY), 3);
  // No dish holds bananas, so the first empty one is offered.
  EXPECT_EQ(fridge.Reserved(FoodType::BANANA), 0);
  fridge.Del(0, 3);
  // Once its last piece is gone a dish forgets its food and is free for another kind.
  EXPECT_EQ(fridge.dishes[3].type, FoodType::NONE);

  while (fridge.Reserved(FoodType::FISH) != -1) fridge.Add(0, FoodType::FISH, fridge.Reserved(FoodType::FISH));
  // The fish fill all the other dishes up to 36, but never mix into dish 1, which keeps its two
  // strawberries.
  EXPECT_THAT(fridge.GetFoodCount().items, ElementsAre(2, 0, 0, 36, 0));
}

TEST_F(DataTest, StorageIsLimitedByItemAndByLevel) {
  FurnitureStock& stock = data.furniture_stock;
  while (stock.AddStock(FurnitureType::Tv, 0)) continue;
  while (stock.AddStock(FurnitureType::Tv, 1)) continue;
  // One item stops at 99 pieces, though the storage as a whole has room for 100.
  EXPECT_EQ(stock.units[FurnitureType::Tv].counts[0], 99);
  EXPECT_EQ(stock.total_count, 100);
  // Nine purchases are more than there are levels, and the surplus ones leave the level at 5.
  for (int purchase = 0; purchase < 9; ++purchase) stock.LevelUp();
  EXPECT_EQ(stock.level, 5);
  EXPECT_TRUE(stock.AddStock(FurnitureType::Tv, 1));

  stock.DelStock(FurnitureType::Bed, 1);
  // Nothing was there to take out, so the total must not sink below the 101 reached above.
  EXPECT_EQ(stock.total_count, 101);
  EXPECT_EQ(stock.GetComplete(FurnitureType::Bed), 1);
  // Three boxes are accepted and the fourth is refused.
  for (int box = 0; box < 4; ++box) EXPECT_EQ(stock.SetDeliveryBox(1, FurnitureType::Tv, box), box < 3);
}

TEST_F(DataTest, AFreedLayoutSlotIsReusedLast) {
  const LayoutInfo chair{-1, FurnitureType::Chair, 2, Dir::Down, {}, 0};
  data.RemoveFurnitureLayoutData(1);
  // Slots 0 to 2 are taken by the default furniture. The slot freed just before waits behind all
  // the unused ones, so 3 to 49 are handed out first.
  for (int slot = 3; slot < 50; ++slot) ASSERT_EQ(data.SetFurnitureLayoutData(chair), slot);
  EXPECT_EQ(data.SetFurnitureLayoutData(chair), 1);
  EXPECT_FALSE(data.IsSetFurniture());
  // With every slot in use, the answer is -1 and nothing is placed.
  EXPECT_EQ(data.SetFurnitureLayoutData(chair), -1);

  data.SetMainPlace(Place::VILLA_AREA);
  data.SetMainArea(-1);
  // Loading must tell a default piece that was removed from one that was never saved, or it would
  // put the piece back.
  data.RemoveFurnitureLayoutData(0);
  data.LoadData();
  EXPECT_EQ(data.GetFurnitureLayoutData(0), nullptr) << "the default bed came back";
}

TEST_F(DataTest, RewardsRaisePricesOnceClaimed) {
  const auto strawberry_prices = [&] {
    const int bonus = data.GetCrepeBonus(FoodType::STRAWBERRY);
    return std::pair(Price::BuyCrepe(FoodType::STRAWBERRY, bonus), Price::BuyUnLikeCrepe(FoodType::STRAWBERRY, bonus));
  };
  const auto for_every_mission = [&](const std::function<bool(Data&, MissionCategory, int)>& setter) {
    for (const MissionCategory category : EnumValues<MissionCategory>()) {
      // True means that the step was new. Each mission passes through a setter once, so any false
      // here is an error.
      for (int item = 0; item < MissionData::ItemMax[category]; ++item) EXPECT_TRUE(setter(data, category, item));
    }
  };
  for_every_mission(&Data::SetMissionAchievement);
  // Achieving a mission is not enough: prices stay at their base until the reward is claimed.
  EXPECT_EQ(strawberry_prices(), std::pair(10, 5));
  EXPECT_EQ(data.GetBoneBonus(), 45);
  EXPECT_TRUE(data.mission_data.IsUnacquired());

  for_every_mission(&Data::SetMissionPay);
  // A crepe that is not liked brings half without the fraction: 10 gives 5, and 17 gives 8.
  EXPECT_EQ(strawberry_prices(), std::pair(17, 8));
  EXPECT_EQ(Price::BuyCrepe(FoodType::BANANA, data.GetCrepeBonus(FoodType::BANANA)), 23);
  EXPECT_EQ(Price::BuyDrink(DrinkType::GreenTea, data.GetDrinkBonus(DrinkType::GreenTea)), 24);
  EXPECT_EQ(data.GetDrinkBonus(DrinkType::Milk), 0);
  EXPECT_EQ(data.GetBoneBonus(), 88);
  EXPECT_FALSE(data.mission_data.IsUnacquired());
  // A reward can be claimed once, so a second try is refused.
  EXPECT_FALSE(data.SetMissionPay(MissionCategory::Jobs, 1));
}

TEST_F(DataTest, TheShopDrawsEveryHalfHourFromWhatMayBeSold) {
  ShopData& shop = data.shop_data;
  shop.Replace(false);
  const ShopData first = shop;
  // One second short of 1800 the offers must be untouched. The next second completes the half
  // hour.
  clock.ticks += 1799 * Data::_1000msec;
  shop.Replace(false);
  EXPECT_TRUE(shop == first);
  clock.ticks += Data::_1000msec;
  shop.Replace(false);
  // The time is compared rather than the goods, because a new draw could by chance be the same as
  // the old.
  EXPECT_EQ(shop.time, clock.ticks);

  // Offers are drawn at random, so the rules are tried on twenty forced draws and not on a single
  // lucky one.
  for (int draw = 0; draw < 20; ++draw) {
    shop.Replace(true);
    EXPECT_EQ(shop.products[ShopType::Clothes].list.Count(), 16);
    const auto& offers = shop.products[ShopType::Furniture].list;
    ASSERT_FALSE(offers.empty());
    for (const ShopData::Product& offer : offers) {
      const auto type = static_cast<FurnitureType>(offer.type);
      EXPECT_NE(type, FurnitureType::Vehicle);
      EXPECT_LE(FurnitureData::GetPartsData(type, offer.id).area, Area::COUNTRYSIDE);
      // Each offer finds only itself in the list, which rules out duplicates.
      EXPECT_EQ(std::count(offers.begin(), offers.end(), offer), 1);
    }
  }
}

TEST(ScrollLayout, RowsOfFurnitureFillByWidthAndGrowByHeight) {
  using Row = ScrollData::Group;
  // Each piece gives its id, width and height. Widths 1, 1 and 3 share the first row, and the
  // piece of width 4 no longer fits and opens the second.
  EXPECT_THAT(ScrollData::OfFurniture({{0, 1, 1}, {1, 1, 2}, {2, 3, 1}, {3, 4, 0}}).groups,
              ElementsAre(Row{-0.13F, {{0, 0.15F}, {1, 0.55F}, {2, 1.15F}}}, Row{-0.48F, {{3, 0.75F}}}));

  const ScrollData thirds = ScrollData::OfFurniture({{0, 2, 1}, {1, 2, 1}, {2, 2, 1}, {3, 2, 1}});
  ASSERT_EQ(thirds.groups.Count(), 2);
  // Three pieces of width 2 still fit side by side, and only the fourth moves down.
  EXPECT_EQ(thirds.groups[0].contents.Count(), 3);
}

TEST(ScrollLayout, AFullListOfClothesEndsInAnEmptyRow) {
  const ScrollData hats = ScrollData::OfClothes(36);
  // Four pieces go in a row, so 36 fill nine rows exactly, and a tenth follows with nothing in it.
  ASSERT_EQ(hats.groups.Count(), 10);
  EXPECT_EQ(hats.groups[8].contents.back().id, 35);
  EXPECT_TRUE(hats.groups[9].contents.empty());
}

}  // namespace
}  // namespace kobalune
