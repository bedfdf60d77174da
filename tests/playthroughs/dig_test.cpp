/*
 * Plays two rounds of the dig in one game: first the panels in a fixed order, then, after the
 * scene reloads, panels picked by kind. The helpers reach the panels through the current
 * DigManager, while the test follows bones, coins and remaining taps. Totals carry over, so the
 * second round starts from 10 bones and 30 coins.
 */
#include "game/data/data.h"
#include "support/games.h"
#include "support/log_capture.h"

namespace kobalune {
namespace {

using DigPlay = Playthrough;

DigManager& Dig() { return *DigManager::dig_instance; }

void Start(Player& player) {
  player.TapButton("DigStart");
  ASSERT_SOON(player, player.FindPath("panel_"), 3);
}

void DigUp(Player& player, DigType kind, int most) {
  for (const Ref<DigPanel>& cell : Dig().panels) {
    // The count drops only for an undug panel of the wanted kind, because the earlier conditions
    // short-circuit. If there are too few, fewer are tapped without a failure here.
    if (cell->type != kind || cell->dug || most-- <= 0) continue;
    player.Tap(cell->Owner());
    player.Wait(0.3);
  }
}

TEST_F(DigPlay, TheGuidedDigAndAFreeOnePayBeforeTheBonesAreCollected) {
  options.settings = GamesOpenSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(EnterGame(player, "OpenDig", "dig"));
    Start(player);
    for (const int cell : DigLayout::kFirstDigOrder) {
      ASSERT_EQ(player.FindPath("panel_")->object, Dig().panels[cell]->Owner());
      player.TapPath("panel_");
      player.Wait(0.3);
    }
    EXPECT_EQ(player.GetInt("BONE"), 10);
    EXPECT_EQ(player.GetInt("COIN"), 30);
    ASSERT_SOON(player, player.FindButton("DigGetBone"), 15);
    const Ref<Character> dog = Dig().main_dog;
    player.TapButton("DigGetBone");
    // The dog walks off and is gone before the game starts again.
    ASSERT_SOON(player, !dog || player.Scene() == "loading", 20);
    // The wait above also ends once loading starts, so this makes sure that the dog vanished
    // first.
    EXPECT_EQ(player.Scene(), "dig");
    ASSERT_TRUE(WaitForScene(player, "dig", 10));

    Start(player);
    DigUp(player, DigType::Recover, 1);
    EXPECT_EQ(Dig().remind_tap, 10);
    DigUp(player, DigType::Silver, 3);
    DigUp(player, DigType::Gold, 2);
    DigUp(player, DigType::Recover, 1);
    // Five digs and one Recover fit a cost of one tap each and a net gain of one: 10 - 5 + 1 = 6.
    // The six None panels below then use up the rest.
    EXPECT_EQ(Dig().remind_tap, 6);
    player.Back();
    EXPECT_EQ(player.host.times_minimized, 1);
    {
      LogCapture log;
      player.Away(1);
      EXPECT_THAT(log.Take(), testing::HasSubstr("[PAUSE]"));
    }
    DigUp(player, DigType::None, 6);
    ASSERT_SOON(player, Dig().state == DigManager::State::Result, 15);
    EXPECT_EQ(player.GetInt("BONE"), 13);
    EXPECT_EQ(player.GetInt("COIN"), 30);
    EXPECT_EQ(player.GetInt("INTERSTITIAL_COUNT"), -1);
    player.Back();
    ASSERT_TRUE(WaitForScene(player, "dig", 10));
    EXPECT_EQ(player.GetInt("BONE"), 13);
    player.Monkey(120);
  });
}

}  // namespace
}  // namespace kobalune
