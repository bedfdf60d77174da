/*
 * Checks when crepes and drinks change state as time passes. Watch starts a game from a save,
 * waits for its wagon and hands the script a separate StoreData with one crepe baking and one
 * drink pouring. Look has both managers examine that wagon once, which is when a state can change.
 */
#include "game/data/data.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/drink_manager.h"
#include "game/scene/manager.h"
#include "support/playthrough.h"
#include "support/stand.h"

namespace kobalune {
namespace {

class KitchenClock : public Playthrough {
 protected:
  // Runs `script` on a wagon of its own, which only the script looks at.
  void Watch(StoredValues save, const std::function<void(Player&, StoreData&)>& script) {
    options.settings = std::move(save);
    Play([&script](Player& player) {
      // A failed ASSERT leaves this lambda, so the script does not run without a wagon.
      ASSERT_TRUE(WaitForWagon(player));
      StoreData wagon;
      CrepeManager::Baking(wagon.plates[0].cook_crepe);
      DrinkManager::Pouring(wagon.drink[0]);
      script(player, wagon);
    });
  }
};

CrepeState Look(StoreData& wagon) {
  CrepeManager::Monitoring(wagon);
  DrinkManager::Monitoring(wagon);
  return wagon.plates[0].cook_crepe.state;
}

TEST_F(KitchenClock, EachRoundOfACatchUpCountsAsASecond) {
  Watch(TutorialDoneSave(), [](Player& /*player*/, StoreData& wagon) {
    // With this set, calls count instead of the clock: call 3 completes the drink, call 5 bakes
    // the crepe and call 30 burns it.
    Manager::restart = true;
    for (int round = 1; round <= 30; ++round) {
      const CrepeState expected = round < 5 ? CrepeState::BAKING : round < 30 ? CrepeState::BAKED : CrepeState::BURNT;
      EXPECT_EQ(Look(wagon), expected) << round;
      EXPECT_EQ(wagon.drink[0].state, round < 3 ? DrinkState::POURING : DrinkState::COMPLETE) << round;
    }
  });
}

TEST_F(KitchenClock, APauseIsGivenBackAndBurningCountsFromWhenTheCrepeWasDue) {
  Watch(TutorialDoneSave(), [](Player& player, StoreData& wagon) {
    CrepeManager::Init(&wagon);
    CrepeManager::UpdataBakingTime(12);
    // Detaches the manager from the wagon, which lives only as long as the script.
    CrepeManager::Init(nullptr);
    // The 12 seconds given back move the end of baking from 5 to 17, so at 16.5 the crepe is still
    // baking. At 37.5 one look moves it a single state, to baked. The next finds it burnt at once,
    // because burning is counted from 17 and not from the look that noticed.
    player.Wait(16.5);
    EXPECT_EQ(Look(wagon), CrepeState::BAKING);
    player.Wait(21);
    EXPECT_EQ(Look(wagon), CrepeState::BAKED);
    EXPECT_EQ(Look(wagon), CrepeState::BURNT);
  });
}

TEST_F(KitchenClock, NothingBurnsBeforeTheFirstTopping) {
  Watch(OpenedSave(), [](Player& player, StoreData& wagon) {
    player.Wait(30);
    Look(wagon);
    // By now a second look would burn the crepe in a game whose tutorial is done.
    EXPECT_EQ(Look(wagon), CrepeState::BAKED);
    EXPECT_EQ(player.GetInt("MISSION_ACHIEVEMENT_1_1"), 1);
  });
}

}  // namespace
}  // namespace kobalune
