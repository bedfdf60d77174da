/*
 * Checks what a game loaded from the settings store contains: on a first run, after a restart of a
 * changed game, and after saves whose entries contradict one another or hold unusable values. Most
 * tests write raw keys into the store, load, and then look at the loaded object or at the keys
 * again, because loading also writes its repairs back. The restart test instead runs two
 * simulations one after the other over the same folder and compares the two objects whole.
 */
#include "game/data/data.h"
#include "game/data/price.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using testing::ElementsAre;

// Loads into a new object each time, so that fields left over from an earlier load cannot pass for
// loaded ones. Some tests drop the result and call it only for what loading writes to the store.
Data Loaded() {
  Data data;
  data.LoadData();
  return data;
}

class SavedGame : public WorldTest {};

TEST_F(SavedGame, AFirstRunHasTheDefaultsAndWritesNextToNothing) {
  const Data data = Loaded();
  // Ids count from 0, so the absence of a main dog has to be -1; the same holds for the level of a
  // dog below.
  EXPECT_EQ(data.main_id, -1);
  EXPECT_EQ(data.purchase_new, 1);
  for (const WorkerData& dog : data.worker) {
    EXPECT_EQ(dog.level, -1);
    EXPECT_EQ(dog.status[WorkerStatus::HUNGER], 100);
    EXPECT_EQ(dog.harvest[4], FoodType::NONE);
  }
  EXPECT_EQ(data.store_data[0].reg, 1);
  EXPECT_EQ(data.store_data[1].reg, 0);
  EXPECT_EQ(data.store_data[1].color[WagonColorParts::BodyLower], (Color{0, 0.657F, 0}));
  EXPECT_EQ(data.store_data[0].customers[32], CustomerData());
  EXPECT_EQ(data.furniture_stock.GetComplete(FurnitureType::Bed), 1);
  EXPECT_EQ(data.clothes_stock.units[ClothesType::Head].counts[0], 0);
  EXPECT_EQ(*data.GetFurnitureLayoutData(0, 2), (LayoutInfo{2, FurnitureType::Light, 0, Dir::Down, {-0.61F, 0.9F}, 0}));
  EXPECT_EQ(data.GetFurnitureLayoutData(Area::SPA, 1), nullptr);
  EXPECT_EQ(data.GetFurnitureLayoutData(1)->territory_id, 3);

  // ElementsAre asks for exactly these three keys in this order, so a default that loading began
  // to write would fail here. Key() leaves their values open.
  EXPECT_THAT(store.Values(), ElementsAre(testing::Key("CLOTHES_PURCHASE_COUNT"),
                                          testing::Key("FURNITURE_PURCHASE_COUNT"), testing::Key("LANG")));
}

// A setter that changes the object but not the store makes the two objects in the restart test
// differ. That is why these helpers only need to call setters and check nothing themselves.
void ChangePlayer(Data& data) {
  data.SetCoinCount(1234);
  data.SetTotalCoin(99);
  data.SetTotalCustomer(7);
  data.SetRunningTime(360);
  data.SetMainArea(Area::TOWN);
  data.SetLang(Language::Th);
  data.SetBgmVolume(0.3F);
  data.SetSeVolume(0.7F);
  data.SetOpening();
  data.SetTapDog();
  data.SetDressUpWorker();
  data.SetReview();
  data.SetHelpAnim(1);
  data.SetNewFlag(0);
  data.SetMainChange(1);
  // Several changes to the bones follow one another, so the store has to hold the outcome of the
  // last one and not of an earlier one.
  data.IncreaseBone(3);
  data.SetBuyBone(10);
  data.DecreaseBone(5);
  data.IncreaseBone(1);
  data.SetOnsenBone();
  data.SetOnsenUnlock();
  data.SetSkyTerraceBone();
  data.SetSkyTerraceUnlock();
  data.SetMissionAchievement(MissionCategory::Store, 3);
  data.SetMissionPay(MissionCategory::Store, 3);
}

void ChangeStaffAndWagons(Data& data) {
  data.SetMainCharaId(4);
  for (const int id : {4, 15}) {
    data.SetWorkerOrder(id);
    data.SetLevelAndWorking(id);
  }
  data.SetWorkPlace(4, Place::WORK_AREA);
  // Wagon 1 is registered before a dog is listed on it. Loading corrects a dog at work on a wagon
  // that is not open, as one of the broken saves shows, and a corrected field would make the
  // objects before and after the restart differ.
  data.SetStoreReg(1, 1);
  data.SaveParttimer({{{}, {15}}});
  data.SetDogExp(15, 12);
  data.SetWorking(15, SkillType::COOKING, Working::UN_SELECTED);
  data.SetState(15, StaffState::FARM_FISH);
  data.AddCharacterMotivation(15, -8);
  data.AddBasket(15, FoodType::GRAPE);
  data.SetClothes(15, {35, 27, -1});
  data.SetClothesHead(4, 0);
  data.SetReservedClothes(4, 2, {1, 2, -1});

  data.SetStoreFinishedAppearance(1);
  data.SetStockSales(1, 55);
  data.SetWagonColor({{0.1F, 0.2F, 0.3F}, {}, {}, {}, {0.4F, 0.5F, 0.6F}});
  data.store_data[1].fridge.Add(1, FoodType::BANANA, 3);
  data.store_data[1].drink[1].AddBone(30);
  data.SetCustomerType(1, 32, CharacterType::Giraffe);
  data.SetCustomerId(1, 32, 2);
  data.SetCustomerClothes(1, 32, {-1, 9, -1});
  data.SetRequestFood(1, 32, FoodType::FISH);
  data.SetRequestDrink(1, 32, DrinkType::Banana);
  data.SetState(1, 32, CustomerState::WAIT_PURCHASE_3);
  data.AddOrderCustomer(1, 32);
  data.SetWaitKitchen(1, 32, 2);
}

void ChangeBelongings(Data& data) {
  data.furniture_stock.LevelUp();
  data.furniture_stock.AddStock(FurnitureType::Accessory, 15);
  data.furniture_stock.AddPurchaseCount();
  // The removal that follows these boxes makes the saved list one that has shrunk, where an entry
  // left behind in the store would come back on loading.
  for (const int id : {3, 4, 5}) data.furniture_stock.SetDeliveryBox(Clock::Now() + id, FurnitureType::Tv, id);
  data.furniture_stock.RemoveDeliveryBox();
  data.clothes_stock.LevelUp();
  data.clothes_stock.AddStock({5, 6, -1});
  // Takes back the head piece that the line before added, so a decrease has to reach the store as
  // well as an increase.
  data.clothes_stock.DelStock(ClothesType::Head, 5);
  data.clothes_stock.SetDeliveryBox(Clock::Now(), {ClothesType::Tops, 8});
  data.SetFurnitureLayoutData({-1, FurnitureType::Chair, 19, Dir::Right, {0.12F, -0.34F}, 6, 1});
  data.shop_data.Replace(false);
  data.SetProductSoldout(ShopType::Clothes, 15);

  data.OpenVilla();
  data.SetVillaUnlockStage();
  data.SetVillaStockBone(1);
  data.AddVillaVisitList(7);
  data.AddVillaVisitList(2);
  data.SetVillaColor({{}, {0.7F, 0.8F, 0.9F}, {}});
  data.SetPuzzlePlayCount();
  data.SetPuzzleReady(0);
  data.WaitStartTime();
  data.SetDigPlayCount();
  data.SetDigPlayCount();
  data.SetDigTime(true);
}

// Both simulations use the same data folder. The inner scope ends the first one before the second
// starts, so the second begins from what was written to disk. The copy in `before` is declared
// outside that scope because it has to outlive the first run.
TEST(SavedGameOnDisk, EveryFamilyOfSettersSurvivesARestart) {
  const TempFolder folder;
  SimulationOptions options;
  options.data_dir = folder.path;
  Data before;
  {
    const Simulation first_run(options);
    Data& data = *Data::Init();
    data.LoadData();
    ChangePlayer(data);
    ChangeStaffAndWagons(data);
    ChangeBelongings(data);
    Data::SetCustomID("Ab3dEf6hIj9L");
    Data::Save();
    before = data;
  }
  const Simulation second_run(options);
  Data after = Loaded();
  // The puzzle's fields have a load of their own. Without it the comparison would set the changed
  // puzzle fields of `before` against unloaded ones.
  after.LoadPuzzleData();
  EXPECT_TRUE(after == before);
  EXPECT_EQ(Data::GetCustomID(), "Ab3dEf6hIj9L");
  // Comparing objects cannot notice a changed storage format, since writing and reading would
  // change together. These raw keys pin it down: WAIT_PURCHASE_3 of customer 32 at wagon 1 is
  // stored as 9, and the chair keeps its id 19.
  EXPECT_EQ(second_run.store.FindInt("CUSTOMER_STATE_1_32"), 9);
  EXPECT_EQ(second_run.store.FindInt("LAYOUT_FURNITURE_ID_0_1_2"), 19);
}

TEST(SavedGameLanguage, FollowsTheSystemOnAFirstRun) {
  using enum Language;
  // For Chinese the script or region decides: zh_TW is traditional, while zh-Hans-HK stays
  // simplified because Hans names the script. Portuguese falls to Es. The code kok starts like
  // Korean's ko but is another language, so it ends at English, as C does.
  const std::pair<const char*, Language> cases[] = {
      {"ja_JP.UTF-8", Ja}, {"zh", Zh_cn},  {"zh_TW", Zh_tw}, {"zh-Hans-HK", Zh_cn},
      {"pt_BR", Es},       {"kok_IN", En}, {"C", En}};
  for (const auto& [locale, language] : cases) {
    // Each case needs a simulation of its own, because the first load saves LANG and a later load
    // would take that instead of the locale.
    SimulationOptions options;
    options.locale = locale;
    const Simulation run(options);
    EXPECT_EQ(Loaded().lang, language) << locale;
    EXPECT_EQ(run.store.FindInt("LANG"), ToInt(language));
  }
}

using Values = List<std::pair<const char*, int>>;

struct BrokenSave {
  const char* fault = "";
  Values saved;
  // Holds only the keys worth checking after the load, not the whole store. A value of -2 means
  // that the key must be absent.
  Values mended;
};

// Each row is loaded alone. In the row of the unplaced dog, the list 8, 2, 5 loses dog 2 and is
// stored as 5, 8, -1: the rest moves up in ascending order and -1 fills the freed slot. In the
// plate row, customer 4 keeps plate 0, plate 2 is taken from 12, who is no customer there, and
// customer 5 gets plate 1, the first free one. With four customers for three counters, the last
// one loses both type and state.
const BrokenSave kBrokenSaves[] = {
    {"negative bones", {{"BONE", -5}}, {{"BONE", 0}}},
    {"purchases never counted",
     {{"MISSION_ACHIEVEMENT_3_2", 1},
      {"CLOTHES_STOCK_UNIT_COUNT_0_4", 3},
      {"WORKER_CLOTHES_HEAD_0", 0},
      {"WORKER_CLOTHES_TOPS_9", 2},
      {"FURNITURE_STOCK_UNIT_COUNT_2_0", 51},
      {"LAYOUT_FURNITURE_UNIQUE_ID_0_0_1", -1}},
     {{"CLOTHES_PURCHASE_COUNT", 4},
      {"FURNITURE_PURCHASE_COUNT", 50},
      {"MISSION_ACHIEVEMENT_4_3", 1},
      {"MISSION_ACHIEVEMENT_4_4", -2}}},
    {"a dog at work on no open wagon",
     {{"WORKER_PLACE_3", 0}, {"WORKER_LEVEL_3", 1}, {"WAGON_PARTTIMER_1_0", 3}},
     {{"WORKER_PLACE_3", -1}, {"WAGON_PARTTIMER_1_0", -1}}},
    {"the same with a villa", {{"WORKER_PLACE_3", 0}, {"VILLA_REG", 1}}, {{"WORKER_PLACE_3", 1}}},
    {"an unplaced dog on a list",
     {{"WORKER_LEVEL_2", 1}, {"WAGON_PARTTIMER_0_0", 8}, {"WAGON_PARTTIMER_0_1", 2}, {"WAGON_PARTTIMER_0_2", 5}},
     {{"WAGON_PARTTIMER_0_0", 5}, {"WAGON_PARTTIMER_0_1", 8}, {"WAGON_PARTTIMER_0_2", -1}}},
    {"a dog listed twice",
     {{"WAGON_PARTTIMER_1_0", 3}, {"WAGON_PARTTIMER_1_1", 3}},
     {{"WAGON_PARTTIMER_1_0", 3}, {"WAGON_PARTTIMER_1_1", -1}}},
    {"a main dog that is nothing else",
     {{"MAIN_ID", 6}},
     {{"WORKER_PLACE_6", 0}, {"WORKER_WORKING_6_2", 1}, {"WORKER_LEVEL_6", -2}}},
    {"no hiring orders",
     {{"MAIN_ID", 6}, {"WORKER_LEVEL_1", 2}, {"WORKER_LEVEL_9", 1}},
     {{"WORKER_ORDER_6", 0},
      {"WORKER_ORDER_1", 1},
      {"WORKER_ORDER_9", 2},
      {"MISSION_ACHIEVEMENT_6_0", -2},
      {"MISSION_ACHIEVEMENT_6_1", 1},
      {"MISSION_ACHIEVEMENT_6_2", -2}}},
    {"a plate held by a stranger, and a customer without one",
     {{"PLATE_WAIT_CHARA_0_0", 4},
      {"CUSTOMER_TYPE_0_4", 1},
      {"CUSTOMER_STATE_0_4", 7},
      {"PLATE_WAIT_CHARA_0_2", 12},
      {"CUSTOMER_TYPE_0_5", 1},
      {"CUSTOMER_STATE_0_5", 8}},
     {{"PLATE_WAIT_CHARA_0_0", 4}, {"PLATE_WAIT_CHARA_0_1", 5}, {"PLATE_WAIT_CHARA_0_2", -1}}},
    {"four customers at three counters",
     {{"CUSTOMER_TYPE_2_0", 1},
      {"CUSTOMER_STATE_2_0", 4},
      {"CUSTOMER_TYPE_2_1", 1},
      {"CUSTOMER_STATE_2_1", 5},
      {"CUSTOMER_TYPE_2_2", 1},
      {"CUSTOMER_STATE_2_2", 9},
      {"CUSTOMER_TYPE_2_3", 1},
      {"CUSTOMER_STATE_2_3", 9}},
     {{"CUSTOMER_TYPE_2_2", 1}, {"CUSTOMER_TYPE_2_3", -1}, {"CUSTOMER_STATE_2_3", 0}}},
    {"totals ahead of their missions",
     {{"TOTAL_CUSTOMER", 300}, {"TOTAL_COIN", 299}},
     {{"MISSION_ACHIEVEMENT_8_1", 1}, {"MISSION_ACHIEVEMENT_9_0", 1}, {"MISSION_ACHIEVEMENT_9_1", -2}}},
};

TEST_F(SavedGame, LoadingMendsBrokenSaves) {
  // -1 is itself a stored value, meaning none, so an absent key needs a different number.
  constexpr int kMissing = -2;
  for (const BrokenSave& save : kBrokenSaves) {
    // Without this the entries and repairs of one row would still be there when the next row is
    // loaded.
    store.DeleteAll();
    for (const auto& [key, value] : save.saved) store.SetInt(key, value);
    Loaded();
    for (const auto& [key, value] : save.mended)
      EXPECT_EQ(store.FindInt(key).value_or(kMissing), value) << save.fault << ": " << key;
  }
}

TEST_F(SavedGame, AnIndexOutOfRangeIsAFaultThatLoadsAsMissingAndStaysSaved) {
  const Data fresh = Loaded();
  for (const char* key :
       {"MAIN_ID", "MAIN_AREA", "LANG", "WORKER_LEVEL_0", "WORKER_CLOTHES_TOPS_3", "WAGON_PARTTIMER_0_0",
        "WAGON_FRIDGE_TYPE_0_0", "PLATE_WAIT_CHARA_0_0", "CUSTOMER_TYPE_0_0", "VILLA_UNLOCK_SPACE",
        "LAYOUT_FURNITURE_ID_0_0_0", "FURNITURE_STOCK_LEVEL", "SHOP_PRODUCT_TYPE_0_0"}) {
    store.DeleteAll();
    store.SetInt(key, 99);
    // `fresh` came from a store without this key, so equality means that the bad index was treated
    // as absent and that no other field moved with it.
    EXPECT_TRUE(Loaded() == fresh) << key;
    EXPECT_EQ(FaultCount(), 1) << key;
    // The load reports the value but does not overwrite it with a default.
    EXPECT_EQ(store.FindInt(key), 99);
    // The count runs on otherwise, and the next key would find 2 faults instead of 1.
    ForgetFaults();
  }
}

TEST_F(SavedGame, ValuesOfTheWrongKindReadAsMissing) {
  const Data fresh = Loaded();
  // Text that looks like a number is not converted, and the float below is not cut down to 1: a
  // key counts only if it was stored in the kind that is read.
  store.SetString("COIN", "12");
  store.SetFloat("MAIN_ID", 1.5F);
  store.SetString("SHOP_REPLACE_TIME", "soon");
  store.SetString("PREV_SYSTEM_TIME", "");
  store.SetInt("DIG_WAIT_TIME", 5);
  EXPECT_TRUE(Loaded() == fresh);
  EXPECT_EQ(Data::GetSystemDiffTime(), 0);
}

}  // namespace
}  // namespace kobalune
