/*
 * Leaves hired dogs to run the wagons and checks what comes of it over minutes of play: coins,
 * customers served, plates taken and the takings of other areas. Each test first shapes the save
 * by hiring dogs, filling the queue or stocking the fridge, then starts the game with Play and
 * mostly lets time pass. In the long tests a Foreman does the waiting and samples the dogs'
 * states, so a dog that stops changing is noticed even when the others still earn.
 */
#include <map>
#include <set>

#include "game/staff/customer_manager.h"
#include "support/staff.h"

namespace kobalune {
namespace {

class Staff : public Playthrough {
 protected:
  Staff() { options.settings = SeasonedSave(); }
};

// Watches the dogs of the wagon on screen, second by second.
class Foreman {
 public:
  // Use this in place of player.Wait, as it moves the game on by itself. A state that comes and
  // goes between two samples is not seen.
  void Watch(Player& player, int seconds) {
    for (int second = 0; second < seconds; ++second) {
      player.Wait(1);
      for (const Ref<Character>& dog : Manager::instance->dogs) Note(*dog);
    }
  }

  // Because last starts as NONE, a dog that is first seen in NONE already counts as unchanged
  // once.
  struct Diary {
    std::set<StaffState> states;
    int same_state = 0;
    StaffState last = StaffState::NONE;
  };
  // Keyed by the dog's id, so a diary carries on over several calls of Watch and does not depend
  // on the order of the dogs.
  std::map<int, Diary> diaries;

 private:
  void Note(const Character& dog) {
    constexpr int kPatience = 150;
    Diary& diary = diaries[dog.id];
    const StaffState state = dog.Record().state;
    diary.states.insert(state);
    // The exchange stores the new state and hands back the one before it, so the comparison is
    // with the previous sample. Samples of COOKING, COOKING, COOKING, EATING after another state
    // give 0, 1, 2, 0.
    diary.same_state = state == std::exchange(diary.last, state) ? diary.same_state + 1 : 0;
    // Tests for the exact count, so a dog that stays stuck is reported once when it reaches 150
    // unchanged samples, and not again each second after that.
    EXPECT_NE(diary.same_state, kPatience)
        << "dog " << dog.id << " is stuck in " << EnumName(state) << ", " << EnumName(dog.state) << ", heading for "
        << EnumName(dog.GetPurpose()) << " at " << dog.Position().x << " " << dog.Position().y;
  }
};

TEST_F(Staff, FourDogsRunTheStandAloneForHalfAnHour) {
  AddStaff(options.settings, 0, {1, 2, 3, 4});
  UnlockDispenser(options.settings, 0);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Foreman foreman;
    // Six periods of 300 seconds make the half hour. Earnings are compared within each period, so
    // a good start cannot hide a later standstill.
    for (int period = 0; period < 6; ++period) {
      const int before = player.GetInt("COIN");
      foreman.Watch(player, 300);
      EXPECT_GT(player.GetInt("COIN"), before + 30) << "in period " << period;
    }
    using enum StaffState;
    // Each dog must have been seen at some work and also at some rest; which kind of either does
    // not matter.
    for (const auto& [id, diary] : foreman.diaries) {
      EXPECT_THAT(diary.states, testing::Contains(testing::AnyOf(COOKING, FLYER, FARM_STRAWBERRY))) << id;
      EXPECT_THAT(diary.states, testing::Contains(testing::AnyOf(EATING, SLEEPING, SHOWER))) << id;
    }
  });
}

TEST_F(Staff, TheyKeepWorkingWhileThePlayerLooksIntoTheirScreens) {
  AddStaff(options.settings, 0, {1, 2, 3, 4});
  PutInQueue(options.settings, 5);
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 6);
  UnlockDispenser(options.settings, 0);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The fixed seed gives the same lengths of visits in each run.
    RandomSource whims(7);
    Foreman foreman;
    for (int period = 0; period < 3; ++period) {
      const int before = player.GetInt("COIN");
      for (int visit = 0; visit < 9; ++visit) {
        // Refilled before each of the 27 visits, so that worker 0 does not run down over the test.
        Data::instance->worker[0].status.Fill(100);
        if (visit % 3 == 0) OpenKitchen(player);
        if (visit % 3 == 1) OpenStreet(player);
        if (visit % 3 == 2) OpenStrawberryField(player);
        foreman.Watch(player, whims.Range(2, 40));
        CloseScreen(player);
        foreman.Watch(player, whims.Range(2, 20));
      }
      EXPECT_GT(player.GetInt("COIN"), before + 30) << "in period " << period;
    }
  });
}

TEST_F(Staff, AQueueIsServedPaysEatsAndGoesHome) {
  HireFor(options.settings, 1, SkillType::COOKING);
  PutInQueue(options.settings, 20);
  // Three dishes of 9 make 27 strawberries, more than one for each of the 20 customers.
  for (int dish = 0; dish < 3; ++dish) StockFridge(options.settings, dish, FoodType::STRAWBERRY, 9);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Manager::instance->customers.Count(), 20);
    ASSERT_SOON(player, Manager::instance->customers.empty(), 600);
    // Twenty customers at 10 coins each.
    EXPECT_EQ(player.GetInt("COIN"), 200);
    // Each customer slot must be back at its default, so nobody who went home is left behind in
    // the data.
    EXPECT_THAT(Wagon().customers.items, testing::Each(CustomerData()));
  });
}

TEST_F(Staff, FlyersFillTheQueueToTwentyAndNoFurther) {
  for (const int id : {1, 2}) HireFor(options.settings, id, SkillType::FLYERS);
  PutInQueue(options.settings, 17);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.Wait(200);
    // Twenty in the queue and three more at the counter, which the queue's limit does not count.
    EXPECT_EQ(Manager::instance->customers.Count(), 23);
    for (const Ref<Character>& customer : Manager::instance->customers) {
      const CustomerState state = CustomerManager::GetCustomer(0, customer->customer_id).state;
      EXPECT_TRUE(state == CustomerState::WAIT_PROCESSION || CustomerManager::IsWaitPurchase(state)) << EnumName(state);
    }
  });
}

TEST_F(Staff, WorkGoesOnWhereItWasLeftAndAFourthCookIsFree) {
  for (int id = 1; id <= 4; ++id) HireFor(options.settings, id, SkillType::COOKING, StaffState::COOKING);
  // Before the last lesson there is no replay of time away, which would free them all.
  options.settings.erase("MISSION_ACHIEVEMENT_3_2");
  Play([](Player& player) {
    // The plates are read as soon as the game runs, before the dogs have had time to move on to
    // something else.
    ASSERT_SOON(player, Manager::IsRunning(), 20);
    // Dogs 1 to 3 take plates 0 to 2 in order, which leaves none for dog 4, so its state falls
    // back to NONE.
    for (int plate = 0; plate < 3; ++plate) EXPECT_EQ(Wagon().plates[plate].use_chara, plate + 1);
    EXPECT_EQ(player.GetInt("WORKER_STATE_4"), ToInt(StaffState::NONE));
  });
  // The save carries over from the first run, where dog 1 held plate 0. Now it starts with flyers,
  // so the plate must come free, which -1 marks.
  HireFor(options.settings, 1, SkillType::FLYERS, StaffState::FLYER);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_SOON(player, player.GetInt("TOTAL_CUSTOMER") > 0, 30);
    ASSERT_SOON(player, Wagon().plates[0].use_chara == -1, 30);
  });
}

TEST_F(Staff, AnotherAreasTakingsArriveEveryFiveMinutes) {
  AddStaff(options.settings, 1, {1, 2, 3});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // Ten seconds short of five minutes the takings must still be in stock; the 15 seconds allowed
    // below reach past the payout.
    player.Wait(290);
    const int takings = player.GetInt("WAGON_STOCK_SALES_1");
    EXPECT_GT(takings, 0);
    EXPECT_EQ(Data::instance->coin, 0);
    ASSERT_SOON(player, Data::instance->coin >= takings, 15);
    EXPECT_EQ(player.GetInt("WAGON_STOCK_SALES_1"), 0);
  });
}

TEST_F(Staff, AtTheVillaEveryWagonIsPaidOut) {
  options.settings = VeteranSave();
  options.settings.merge(StoredValues{{"MAIN_PLACE", 1}, {"MAIN_AREA", -1}, {"VILLA_REG", 1}});
  for (int area = 0; area < Area::MAX; ++area) AddStaff(options.settings, area, {});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // Each area gets its own power of two, so the sum tells which were paid: 1 + 2 + 4 + 8 + 16 =
    // 31, while 23 would mean that area 3 was left out.
    for (int area = 0; area < Area::MAX; ++area) Data::instance->SetStockSales(area, 1 << area);
    ASSERT_SOON(player, Data::instance->coin == 31, 310);
  });
}

}  // namespace
}  // namespace kobalune
