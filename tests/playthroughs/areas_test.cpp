/*
 * Plays the game through a simulated player to check how new areas are bought and earn money, and
 * what the map does around a purchase. The tests put a save into options.settings before Play,
 * whose script then taps, waits and reads through a Player. The helpers depend on order: Buy opens
 * the map itself and has to clear the celebration away before SellLocalCrepe can work in the new
 * wagon. A failed assertion ends only the helper it stands in, so callers that must not go on wrap
 * the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "game/data/price.h"
#include "game/furniture/area_prompt.h"
#include "game/furniture/field_map.h"
#include "game/furniture/furniture.h"
#include "game/kitchen/fridge.h"
#include "game/scene/territory.h"
#include "game/staff/services.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"
#include "support/pupil.h"
#include "support/staff.h"

namespace kobalune {
namespace {

// Achieves items 0 to count - 1 of the category; a count of 0 writes nothing.
void Achieve(StoredValues& save, MissionCategory category, int count) {
  for (int item = 0; item < count; ++item) save[fmt::format("MISSION_ACHIEVEMENT_{}_{}", ToInt(category), item)] = 1;
}

// A player in the countryside who has staff enough for any area, and has been to those up to `last_area`.
StoredValues TravellerSave(int last_area) {
  StoredValues save = SeasonedSave();
  save["REVIEW"] = 1;
  Achieve(save, MissionCategory::Jobs, MissionData::ItemMax[MissionCategory::Jobs]);
  // Item n of the Store missions goes with area n + 1, as area 0 is the countryside. For last_area
  // 2 this achieves items 0 and 1, and the loop below registers wagons 1 and 2.
  Achieve(save, MissionCategory::Store, last_area);
  for (int area = 1; area <= last_area; ++area) save[fmt::format("WAGON_REG_{}", area)] = 1;
  return save;
}

void OpenMap(Player& player) {
  ASSERT_TRUE(WaitForWagon(player));
  player.TapButton("ButtonMap");
  ASSERT_SOON(player, FieldMap::Current() && FieldMap::Current()->state == Field::State::Running, 2);
}

// Waits for the note of a completed mission and taps through it. The bound of 40 taps makes a note
// that never closes fail the assertion below instead of hanging the test.
void DismissCelebration(Player& player) {
  ASSERT_SOON(player, UIMission::MissionType() == UIMission::Type::Completed, 10);
  for (int taps = 0; taps < 40 && UIMission::IsOpen(); ++taps) FollowTheFinger(player);
  ASSERT_FALSE(UIMission::IsOpen());
  player.Wait(1);
}

struct AreaCase {
  std::string name;
  int area;
  std::string marker;
  std::string field;
};

// Each row is played by both NewArea tests. Its name ends up in the test's name, so it must be
// unique and hold only letters, digits or underscores.
const AreaCase kAreas[] = {
    {"Town", Area::TOWN, "MapTown", "HarvestBanana"},
    {"Harbor", Area::HARBOR, "MapSeaside", "HarvestFish"},
    {"Spa", Area::SPA, "MapSpa", "HarvestGrape"},
    {"Mountains", Area::MOUNTAINOUS, "MapMountain", "HarvestMushroom"},
};

// Expects a save with exactly the price in coins, hence the check for 0 right after the tap.
// Buying Town, area 1, must achieve Store item 0.
void Buy(Player& player, const AreaCase& place) {
  OpenMap(player);
  player.TapButton(place.marker);
  player.Wait(0.5);
  player.TapButton("FixNextArea");
  EXPECT_EQ(player.GetInt("COIN"), 0);
  ASSERT_SOON(player, player.Scene() == fmt::format("wagon_{}", place.area), 10);
  ASSERT_SOON(player, Tutorial::IsAchieved(MissionCategory::Store, place.area - 1), 20);
  DismissCelebration(player);
}

// Relies on Buy having left 0 coins, so that the last check for more than 0 proves the sale.
void SellLocalCrepe(Player& player, const AreaCase& place) {
  OpenStreet(player);
  HandOutFlyer(player);
  ASSERT_SOON(player, !Wagon().wait_customer.empty() || !Wagon().order_customer.empty(), 20);
  CloseScreen(player);

  OpenField(player, place.field);
  PickCrop(player);
  player.Wait(2);
  CloseScreen(player);
  EXPECT_EQ(player.GetInt(fmt::format("WAGON_FRIDGE_TYPE_{}_0", place.area)), ToInt(Data::FoodByArea(place.area)));

  OpenKitchen(player);
  const auto served = [] { return !Wagon().order_customer.empty(); };
  ASSERT_TRUE(player.WaitUntil(served, 60));
  // Finds the plate that a customer waits for; -1 means nobody does. The wait above has to succeed
  // first, because the search ends only at such a plate. With -1 on plate 0 and a customer at
  // plate 1, the counter is 1.
  int counter = 0;
  while (Wagon().plates[counter].wait_chara == -1) ++counter;
  WaitForCustomer(player, counter);
  Bake(player, 0);
  Top(player, 0, 0);
  player.Wait(1);
  Sell(player, 0, counter);
  ASSERT_SOON(player, player.GetInt("COIN") > 0, 5);
  CloseScreen(player);
}

// Drops one need of the main dog to 0 and waits for the remedy to raise it above 90. `level` is a
// reference into the dog's record, so the 0 reaches the game and each poll reads the current
// value.
void Recover(Player& player, WorkerStatus need, const std::function<void()>& remedy) {
  int& level = Manager::instance->main_dog->Record().status[need];
  level = 0;
  remedy();
  const Ref<Character> dog = Manager::instance->main_dog;
  // A high level is not enough: the dog must also have left the recovery state before the next
  // need is tested.
  ASSERT_SOON(player, level > 90 && !dog->IsStatusRecoverState(), 120) << EnumName(need) << " is at " << level;
  player.Wait(1);
}

void LookAfterTheDog(Player& player) {
  const Ref<Manager> m = Manager::instance;
  Recover(player, WorkerStatus::HUNGER, [&] { player.TapButton("Lunch"); });
  // In the Spa area the bath is Spa_0 instead of the required shower.
  const Ref<Furniture> bath = m->area == Area::SPA ? m->Owner()->Get<Furniture>("Spa_0") : m->required_shower;
  Recover(player, WorkerStatus::CLEANLINESS, [&] { CarryDogTo(player, m->PositionOf(bath->Owner())); });
  Recover(player, WorkerStatus::SLEEPLINESS, [&] { CarryDogTo(player, m->PositionOf(m->required_bed->Owner())); });
}

class NewArea : public Playthrough, public testing::WithParamInterface<AreaCase> {};

TEST_P(NewArea, IsBoughtWithTheLastCoinAndRunByHand) {
  const AreaCase& place = GetParam();
  options.settings = TravellerSave(place.area - 1);
  options.settings["COIN"] = Price::BuyNextArea(place.area);
  Play([&place](Player& player) {
    ASSERT_NO_FATAL_FAILURE(Buy(player, place));
    ASSERT_NO_FATAL_FAILURE(SellLocalCrepe(player, place));
    LookAfterTheDog(player);
  });
}

TEST_P(NewArea, IsKeptSellingByThreeDogs) {
  const int area = GetParam().area;
  options.settings = TravellerSave(area);
  options.settings["MAIN_AREA"] = area;
  AddStaff(options.settings, area, {1, 2, 3});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // Each stretch of 200 seconds is judged by itself, so sales that stop after a good start still
    // fail.
    for (int third = 0; third < 3; ++third) {
      const int before = Data::instance->coin;
      player.Wait(200);
      EXPECT_GT(Data::instance->coin, before) << "in third " << third;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Areas, NewArea, testing::ValuesIn(kAreas), [](const auto& place) { return place.param.name; });

class Map : public Playthrough {
 protected:
  Map() { options.settings = TravellerSave(Area::COUNTRYSIDE); }
};

TEST_F(Map, NamesMissingMissionsAndRefusesOneCoinShort) {
  // One coin short of Town's price: its prompt opens, but without the button to buy. The Harbor
  // lacks missions instead, and so gets a note of conditions and no prompt.
  options.settings["COIN"] = 2999;
  Play([](Player& player) {
    OpenMap(player);
    player.TapButton("MapSeaside");
    EXPECT_EQ(UIMission::MissionType(), UIMission::Type::Condition);
    EXPECT_FALSE(FieldMap::Current()->area_prompt);
    player.Wait(4);

    player.TapButton("MapTown");
    ASSERT_TRUE(FieldMap::Current()->area_prompt);
    EXPECT_FALSE(player.FindButton("FixNextArea"));
    EXPECT_FALSE(player.FindButton("MapVilla"));
    player.Back();
    EXPECT_FALSE(FieldMap::Current()->area_prompt);
    player.TapButton("MapTown");
    player.TapButton("CancelNextArea");
    player.Wait(1);
    EXPECT_FALSE(FieldMap::Current()->area_prompt);
    CloseScreen(player);
    EXPECT_EQ(player.GetInt("COIN"), 2999);
    EXPECT_FALSE(Data::IsAreaRegON(Area::TOWN));
  });
}

TEST_F(Map, TheVillasNameIsWrittenInBrownAndAnAreasInWhite) {
  options.settings["COIN"] = 30000;
  Play([](Player& player) {
    OpenMap(player);
    const auto name_tint = [] {
      return FieldMap::Current()->area_prompt->Owner()->Get<SpriteRenderer>("banner/text_bg/text")->color;
    };
    for (const auto& [marker, tint] : {std::pair{"MapTown", Color()}, {"MapVilla", Color::Hex(0x635339)}}) {
      player.TapButton(marker);
      ASSERT_TRUE(FieldMap::Current()->area_prompt) << marker;
      EXPECT_EQ(name_tint(), tint) << marker;
      player.Back();
      player.Wait(1);
    }
  });
}

TEST_F(Map, NothingCallsOffThePurchaseOfTheVillaAndSpareDogsMoveIn) {
  options.settings.merge(StoredValues{{"COIN", 30000}, {"WORKER_LEVEL_10", 1}, {"WORKER_ORDER_10", 1}});
  Play([](Player& player) {
    OpenMap(player);
    player.TapButton("MapVilla");
    player.TapButton("FixNextArea");
    // Once the purchase is confirmed, neither the key nor a tap may undo it; the map stays up
    // until the villa's scene takes over.
    player.Back();
    player.Tap({375, 200});
    EXPECT_FALSE(player.FindButton("ButtonMap"));
    EXPECT_EQ(player.OpenScreen(), "Map");
    ASSERT_SOON(player, player.Scene() == "villa", 10);
    EXPECT_EQ(player.GetInt("COIN"), 0);
    EXPECT_EQ(player.GetInt("VILLA_VISIT_0"), 10);

    OpenMap(player);
    player.TapButton("MapCountry");
    ASSERT_SOON(player, player.Scene() == "wagon_0", 10);
  });
}

TEST_F(Map, OpensAPendingPadlockOnceAndDropsUnlocksThatHaveNone) {
  options.settings = TravellerSave(Area::TOWN);
  Play([](Player& player) {
    const auto queue_harbor = [] { UIBottomContents::PendingUnlock({MissionCategory::Store, 0}); };
    ASSERT_TRUE(WaitForWagon(player));
    queue_harbor();
    OpenMap(player);
    EXPECT_TRUE(FieldMap::Current()->lock_area[Area::HARBOR]);
    // The first unlock was queued before the map opened and uses up the padlock. This one finds
    // none left, and must be dropped rather than stay pending.
    queue_harbor();
    player.Wait(1);
    EXPECT_FALSE(FieldMap::Current()->lock_area[Area::HARBOR]);
    EXPECT_FALSE(UI::IsPendingUnlock(LockType::Area, Area::HARBOR));
  });
}

TEST_F(Map, AnAreaLeftBehindKeepsEarningAndPaysEveryFiveMinutes) {
  options.settings = TravellerSave(Area::TOWN);
  AddStaff(options.settings, Area::COUNTRYSIDE, {1, 2, 3});
  Play([](Player& player) {
    OpenMap(player);
    player.TapButton("MapTown");
    ASSERT_SOON(player, player.Scene() == "wagon_1", 10);
    const auto await_payout = [&player](double seconds) {
      const int before = Data::instance->coin;
      return player.WaitUntil([before] { return Data::instance->coin > before; }, seconds);
    };
    // The first payout only sets the clock, as it may come anywhere in its period. After it, 295
    // seconds must bring nothing and 295 + 15 = 310 must bring the next, which fits a period of
    // 300.
    ASSERT_TRUE(await_payout(320));
    EXPECT_FALSE(await_payout(295));
    // Sales made between payouts gather here while the coins stand still.
    EXPECT_GT(player.GetInt("WAGON_STOCK_SALES_0"), 0);
    EXPECT_TRUE(await_payout(15));
  });
}

TEST_F(Map, CustomersEatOnTheSkyTerraceOnlyOnceBonesHaveOpenedIt) {
  options.settings = TravellerSave(Area::MOUNTAINOUS);
  // One bone is left to give, and 299 + 1 = 300 opens the terrace.
  options.settings.merge(StoredValues{{"MAIN_AREA", Area::MOUNTAINOUS}, {"BONE", 1}, {"SKY_TERRACE_BONE", 299}});
  AddStaff(options.settings, Area::MOUNTAINOUS, {1, 2, 3});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const auto visited = [] { return !Manager::instance->GetTerritory(TerritoryType::SkyTerrace)->characters.empty(); };
    EXPECT_FALSE(player.WaitUntil(visited, 240));
    // Coins earned meanwhile show that customers were served, so the empty terrace is not due to
    // an idle wagon.
    EXPECT_GT(Data::instance->coin, 0);
    player.TapButton("LockSkyTerrace");
    player.Wait(1);
    player.TapButton("SkyTerracePlusBone");
    EXPECT_TRUE(player.WaitUntil(visited, 400));
    EXPECT_TRUE(Manager::instance->GetTerritory(TerritoryType::Outside)->Owner()->Child("Bg/steps")->IsActive());
  });
}

}  // namespace
}  // namespace kobalune
