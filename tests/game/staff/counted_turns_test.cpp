/*
 * Plays the staff and customers of a wagon in turns that can be counted, and checks which jobs are
 * chosen, how long they take and what is earned. Tests set the scene with Hire, Stock and Invite,
 * then call one manager function directly or let Turn run customers, crepes and staff in that
 * order. All of it works on the one shared Data, so the fixture empties the wagon before each
 * test.
 */
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "support/staff.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using CM = CustomerManager;
using PM = ParttimeManager;
using enum SkillType;

constexpr int kArea = Area::COUNTRYSIDE;
constexpr int kDog = 1;

// The countryside's wagon, with the player elsewhere.
class OffScreen : public WorldTest {
 protected:
  OffScreen() { Reset(); }

  // Apart from the constructor, because the table of jobs needs a fresh wagon for each of its
  // cases.
  void Reset() {
    data.LoadData();
    data.main_id = 0;
    // No area has the index -1, so the wagon in kArea does not count as the one where the player
    // is.
    data.main_area = -1;
    wagon.visit_parttimer.clear();
    for (int slot = 0; slot < StoreData::CUSTOMER_MAX; ++slot) data.ClearCustomerData(kArea, slot);
    for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) data.SetWaitKitchen(kArea, -1, plate);
    wagon.wait_customer = wagon.order_customer = wagon.eating_customer = {};
    wagon.fridge = {};
  }

  void Hire(int id, const List<SkillType>& jobs, StaffState state = StaffState::NONE) {
    wagon.visit_parttimer.push_back(id);
    data.worker[id].level = 3;
    data.worker[id].place = Place::WORK_AREA;
    data.worker[id].state = state;
    SetJobs(id, jobs);
  }

  // Reserved is asked again for every portion, because the dish that has room can change as the
  // portions go in.
  void Stock(FoodType food, int count) {
    while (count-- > 0) wagon.fridge.Add(kArea, food, wagon.fridge.Reserved(food));
  }

  // Lets customers come and take their places, the first three at the counters.
  void Invite(int count) {
    while (count-- > 0) CM::CreateCustomer(kArea, PM::ReservedCustomer(kArea, -1));
    // Only the customers are moved on here. No staff acts and no time is waited for, so the orders
    // are still untouched when the test begins.
    for (int turn = 0; turn < 10; ++turn) CM::CheckCustomerReg();
  }

  void Turn() {
    Wait(1);
    CM::CheckCustomerReg();
    PM::CrepeMonitoring();
    PM::CheckParttimerReg();
  }

  // Asks before each turn, so a condition that already holds gives 0. One that never holds gives
  // 500, which fails a comparison instead of hanging, and a condition that is always false serves
  // to let 500 turns pass.
  template <class Done>
  int TurnsUntil(Done done) {
    int turns = 0;
    for (; !done() && turns < 500; ++turns) Turn();
    return turns;
  }

  // The two references below are bound through this one, so it has to be declared first. They look
  // into the shared data itself and show at once what the managers write there.
  Data& data = *Data::Init();
  StoreData& wagon = data.store_data[kArea];
  WorkerData& dog = data.worker[kDog];
};

TEST_F(OffScreen, AFreeDogTakesTheJobThatTheWagonNeedsMost) {
  using enum StaffState;
  struct Case {
    const char* why = "";
    List<SkillType> jobs;
    int customers = 0;
    int food = 0;
    StaffState colleague{};
    StaffState expected{};
  };
  // StaffState has a COOKING too, and the using declaration in this function hides the skill of
  // that name, so the skill is written out in full.
  const List<SkillType> all = {SkillType::COOKING, FLYERS, HARVEST};
  for (const Case& each : std::initializer_list<Case>{
           {"nobody to cook for", {SkillType::COOKING}, 0, 9, NONE, NONE},
           {"nothing to cook with", {SkillType::COOKING}, 1, 0, NONE, NONE},
           {"no job", {}, 3, 9, NONE, NONE},
           {"flyers are all it does", {FLYERS}, 20, 9, NONE, GO_FLYER},
           {"an order waits", all, 1, 9, NONE, GO_COOKING},
           {"no customers", all, 0, 0, NONE, GO_FLYER},
           {"customers are coming but food is low", all, 0, 4, FLYER, GO_FARM_STRAWBERRY},
           {"one cook is enough", all, 3, 9, StaffState::COOKING, GO_FLYER},
           {"the line is long", all, 4, 9, StaffState::COOKING, GO_COOKING},
           {"the fridge is full", {SkillType::COOKING, HARVEST}, 0, 45, NONE, NONE},
       }) {
    Reset();
    Hire(kDog, each.jobs);
    // The colleague has no jobs and is never given an action. It is there for its state alone:
    // with one cook at work, three customers leave the dog free for flyers, while a fourth calls
    // it to the kitchen.
    Hire(2, {}, each.colleague);
    Stock(FoodType::STRAWBERRY, each.food);
    Invite(each.customers);
    PM::SetParttimerAction(kArea, kDog);
    EXPECT_EQ(EnumName(dog.state), EnumName(each.expected)) << each.why;
  }
}

// Back from its holiday but still shown at the villa, where there is no wagon, a dog waits for its own wagon's turn.
TEST_F(OffScreen, ADogSentBackToWorkFromTheVillaIsGivenWorkByItsWagon) {
  Hire(kDog, {FLYERS});
  PM::SetParttimerAction(Area::NONE, kDog);
  EXPECT_EQ(EnumName(dog.state), EnumName(StaffState::NONE));
  PM::SetParttimerAction(kArea, kDog);
  EXPECT_EQ(EnumName(dog.state), EnumName(StaffState::GO_FLYER));
}

TEST_F(OffScreen, FlyersBringACustomerEveryTenTurnsUntilTwentyQueue) {
  Hire(kDog, {FLYERS});
  EXPECT_EQ(TurnsUntil([&] { return data.total_customer == 1; }), 20);
  EXPECT_EQ(TurnsUntil([&] { return data.total_customer == 2; }), 10);
  // At ten turns a customer, these 500 would bring some fifty more, so it is the limit that stops
  // the queue and not the time.
  TurnsUntil([] { return false; });
  EXPECT_EQ(wagon.wait_customer.Count(), 20);
  EXPECT_EQ(wagon.order_customer.Count(), 3);
  // With the queue full there is no customer left to reserve, which is told by -1.
  EXPECT_EQ(PM::ReservedCustomer(kArea, kDog), -1);
}

TEST_F(OffScreen, AHarvesterFillsTheFridgeAndWaitsForRoom) {
  Hire(kDog, {HARVEST});
  // Each count starts where the one before ended: the first food is in hand after 13 turns and in
  // the fridge 24 turns later.
  EXPECT_EQ(TurnsUntil([&] { return dog.harvest[0] != FoodType::NONE; }), 13);
  EXPECT_EQ(TurnsUntil([&] { return wagon.fridge.dishes[0].count == 5; }), 24);
  // With the five already there this makes 45, the amount that counts as a full fridge in the
  // table of jobs.
  Stock(FoodType::STRAWBERRY, 40);
  EXPECT_EQ(TurnsUntil([&] { return dog.state == StaffState::STAY_FARM_STRAWBERRY; }), 37);
  // Room for one dish is enough to end the wait.
  wagon.fridge.Del(kArea, 0);
  EXPECT_EQ(TurnsUntil([&] { return wagon.fridge.dishes[0].count == 9; }), 5);

  // With two foods on the menu, a full fridge leaves nothing to draw.
  data.SetStoreReg(Area::TOWN, 1);
  Turn();
  EXPECT_EQ(dog.state, StaffState::NONE);
}

TEST_F(OffScreen, EmptyNeedsInterruptWorkOneAfterAnother) {
  Hire(kDog, {}, StaffState::COOKING);
  // The dog holds a plate from the start, to show that leaving for a need gives it back. A plate
  // that stayed in use would be lost to the other cooks.
  data.SetUseKitchen(kArea, 1, kDog);
  dog.level = 5;
  dog.status.Fill(0);
  EXPECT_EQ(TurnsUntil([&] { return dog.state == StaffState::SHOWER; }), 3);
  EXPECT_FALSE(PM::IsUsedKitchen(kArea, 1));
  // The same four turns stand in this count and the two after it. The 3 and the 8 added to them
  // pass before the next need is being met.
  EXPECT_EQ(TurnsUntil([&] { return dog.state == StaffState::SLEEPING; }), 4 + 3);
  EXPECT_EQ(TurnsUntil([&] { return dog.state == StaffState::EATING; }), 4 + 8);
  EXPECT_EQ(TurnsUntil([&] { return dog.state == StaffState::NONE; }), 4);
  // The need that was met first is still at 150 after the others have had their turns.
  EXPECT_THAT(dog.status.items, testing::Each(150));

  dog.state = StaffState::CREPE_EATING;
  Turn();
  EXPECT_EQ(dog.state, StaffState::NONE);
  dog.motivation = 90;
  PM::UpdataParameterVilla(kDog);
  EXPECT_EQ(dog.motivation, 100);
}

TEST_F(OffScreen, ACookSellsIntoStockWhichIsPaidOutOnce) {
  Hire(kDog, {COOKING});
  Stock(FoodType::STRAWBERRY, 2);
  Stock(FoodType::BANANA, 1);
  // Four customers meet three portions, so three sales are made and one customer is left over.
  Invite(4);
  TurnsUntil([] { return false; });
  EXPECT_EQ(wagon.stock_sales, 10 + 10 + 5);
  EXPECT_EQ(CM::CountCustomer(kArea), 1);
  EXPECT_TRUE(wagon.eating_customer.empty());
  // Sales gather in the wagon's stock and reach the player's coins only through GetStockSales. It
  // empties the stock, so the second call adds nothing and the sum is 25, not 50.
  EXPECT_EQ(data.coin, 0);
  PM::GetStockSales(kArea);
  PM::GetStockSales(kArea);
  EXPECT_EQ(std::tuple(data.coin, data.total_coin, wagon.stock_sales), std::tuple(25, 25, 0));
}

TEST_F(OffScreen, EachHalfOfASetIsPaidForOnce) {
  Invite(1);
  data.SetRequestDrink(kArea, 0, DrinkType::Cola);
  // A finished crepe of another food lies on the plate. Giving the strawberry one, even twice,
  // must leave it there.
  CrepeData& next = wagon.plates[0].cook_crepe;
  next.state = CrepeState::COMPLETE;
  next.food_type = FoodType::BANANA;
  for (int time = 0; time < 2; ++time) PM::GiftCrepeConfirmCustomer(kArea, 0, kDog, 0, FoodType::STRAWBERRY);
  EXPECT_EQ(wagon.stock_sales, 10);
  EXPECT_EQ(next.food_type, FoodType::BANANA);
  // The customer has paid 10 for the crepe and still waits for the drink. That brings 5 more, and
  // only then does the customer eat and the plate stop waiting for anyone.
  EXPECT_EQ(wagon.customers[0].state, CustomerState::WAIT_PURCHASE_1);
  for (int time = 0; time < 2; ++time) PM::GiftDrink(kArea, kDog, 0, DrinkType::Cola, 0);
  EXPECT_EQ(wagon.stock_sales, 15);
  EXPECT_EQ(wagon.customers[0].state, CustomerState::EATING);
  EXPECT_EQ(wagon.plates[0].wait_chara, -1);
}

TEST_F(OffScreen, ACrepeThatNobodyWantsDoesNotHoldUpTheDrinks) {
  Hire(kDog, {COOKING}, StaffState::COOKING);
  dog.level = 5;
  Invite(3);
  for (int slot = 0; slot < 3; ++slot) {
    // Nobody asks for food, so the finished crepe below finds no taker, and the 15 earned are
    // three drinks at 5 each.
    data.SetRequestFood(kArea, slot, FoodType::NONE);
    data.SetRequestDrink(kArea, slot, DrinkType::Cola);
  }
  data.SetCrepeState(kArea, 0, CrepeState::COMPLETE);
  data.SetCrepeTopping(kArea, 0, FoodType::STRAWBERRY);
  EXPECT_LT(TurnsUntil([&] { return dog.state == StaffState::NONE; }), 20);
  EXPECT_EQ(wagon.stock_sales, 15);
}

TEST_F(OffScreen, AMasterCookNibblesAsRarelyAsOneOfLevelFour) {
  for (const int level : {4, 5}) {
    dog.level = level;
    int nibbles = 0;
    // About one draw in 206 comes out true, which makes 100 of 20,600. Chance spreads that by
    // about 10, so a margin of 40 is four times the spread and rarely fails by bad luck.
    for (int draw = 0; draw < 20'600; ++draw) nibbles += PM::IsEatOK(kArea, kDog) ? 1 : 0;
    EXPECT_NEAR(nibbles, 100, 40) << "level " << level;
  }
}

}  // namespace
}  // namespace kobalune
