// Not a test: scripts/screenshots runs it to retake the README's pictures in the folder that it is started in.

#include "support/balloons.h"
#include "support/careers.h"
#include "support/furnishing.h"
#include "support/games.h"
#include "support/stand.h"

namespace kobalune {
namespace {

// GoogleTest skips suites whose name starts with DISABLED_ unless it is told to run them, which
// keeps these out of an ordinary test run.
class DISABLED_Screenshots : public Playthrough {
 protected:
  DISABLED_Screenshots() {
    options.settings = FinishedSave();
    options.settings["COIN"] = 12'480;
    // A small portrait window, so the pictures come out at 450 by 800.
    options.size = {450, 800};
  }

  // After the stand has run for a while, once every balloon has been typed whole.
  void TakeAfter(const std::string& name, const std::function<void(Player&)>& scene) {
    Play([&](Player& player) {
      ASSERT_TRUE(WaitForWagon(player));
      player.Wait(100);
      scene(player);
      ASSERT_SOON(player, BalloonsAreWhole(), 10);
      player.Shot(name + ".png");
    });
  }
};

// Waits up to 900 seconds for a moment worth a picture: a crepe on the first plate and at least
// two customers in the order queue. The two seconds after it let the scene move on a little.
void WaitForBaking(Player& player) {
  const auto baking = [] {
    return Wagon().plates[0].cook_crepe.state != CrepeState::NONE && Wagon().order_customer.Count() > 1;
  };
  ASSERT_TRUE(player.WaitUntil(baking, 900));
  player.Wait(2);
}

TEST_F(DISABLED_Screenshots, Title) {
  // Taken without TakeAfter, which would first wait for the wagon and so leave the title behind.
  Play([](Player& player) { player.Shot("title.png"); });
}

TEST_F(DISABLED_Screenshots, Countryside) {
  PutInQueue(options.settings, 12);
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 9);
  TakeAfter("countryside", WaitForBaking);
}

TEST_F(DISABLED_Screenshots, Kitchen) {
  PutInQueue(options.settings, 16);
  // The food's number serves as its fridge slot as well, so each kind gets a slot of its own with
  // nine pieces.
  for (const FoodType food : EnumValues<FoodType>()) StockFridge(options.settings, ToInt(food), food, 9);
  TakeAfter("kitchen", [](Player& player) {
    WaitForBaking(player);
    OpenKitchen(player);
    // WaitForBaking has seen the first plate in use, so the player bakes on the other two and then
    // tops one of them.
    for (const int plate : {1, 2}) Bake(player, plate);
    Top(player, 1, 0);
    player.Wait(0.5);
  });
}

TEST_F(DISABLED_Screenshots, Harbor) {
  options.settings["MAIN_AREA"] = int{Area::HARBOR};
  TakeAfter("harbor", WaitForBaking);
}

TEST_F(DISABLED_Screenshots, SpaAtNight) {
  options.settings.merge(StoredValues{{"MAIN_AREA", int{Area::SPA}}, {"OPEN_ONSEN", 1}});
  options.clock = "2026-01-01T10:18:00";
  // Adds to the 100 seconds of TakeAfter, so the spa has run for 160 before the picture.
  TakeAfter("spa", [](Player& player) { player.Wait(60); });
}

TEST_F(DISABLED_Screenshots, Shop) {
  TakeAfter("shop", [](Player& player) {
    Press(player, "ButtonShop");
    player.Wait(1.5);
  });
}

TEST_F(DISABLED_Screenshots, Map) {
  TakeAfter("map", [](Player& player) { Press(player, "ButtonMap"); });
}

TEST_F(DISABLED_Screenshots, Puzzle) {
  TakeAfter("puzzle", [](Player& player) {
    ASSERT_TRUE(EnterGame(player, "OpenPuzzle", "puzzle"));
    player.TapButton("PuzzleStart");
    player.Wait(11);
  });
}

}  // namespace
}  // namespace kobalune
