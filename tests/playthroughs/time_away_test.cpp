/*
 * Leaves the game for a number of seconds, by minimising or by closing it, and checks how many
 * rounds the Manager replays on return. Both tests run through the same list of absences.
 */
#include "game/data/data.h"
#include "support/place.h"

namespace kobalune {
namespace {

struct Absence {
  int seconds;
  int rounds;
};

class TimeAway : public Playthrough, public testing::WithParamInterface<Absence> {
 protected:
  TimeAway() { options.settings = TutorialDoneSave(); }
};

TEST_P(TimeAway, IsReplayedAfterMinimising) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> before = Manager::instance;
    player.Away(GetParam().seconds);
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(Manager::instance->replayed_rounds, GetParam().rounds);
    // A replay comes with a new Manager; without one the old Manager must simply go on.
    EXPECT_EQ(Manager::instance == before, GetParam().rounds == 0);
    EXPECT_EQ(Data::instance->main_area, 0);
    EXPECT_EQ(player.GetInt("MAIN_AREA"), 0);
    EXPECT_FALSE(player.Touchables().empty());
  });
}

TEST_P(TimeAway, IsReplayedAfterClosingAndTheTakingsArePaid) {
  Play([](Player& player) { ASSERT_TRUE(WaitForWagon(player)); });
  options.settings["WAGON_STOCK_SALES_0"] = 40;
  Play([](Player& player) {
    // The time until the place is set up counts too, so the clock is put right while the game starts.
    ASSERT_SOON(player, player.Scene() == "loading", 20);
    // Seconds that the game already counts as time away are taken off: if 2 have passed, an
    // absence of 600 moves the clock on by 598.
    const int64_t back_at = Clock::Now() + (GetParam().seconds - Data::GetSystemDiffTime()) * Clock::kTicksPerSecond;
    while (!Manager::instance) {
      player.clock.ticks = back_at;
      player.Step();
    }
    EXPECT_EQ(Manager::instance->replayed_rounds, GetParam().rounds);
    ASSERT_SOON(player, player.GetInt("COIN") == 40, 20);
  });
}

// 59 and 60 lie on either side of the shortest absence that is replayed. Beyond it the rounds grow
// more slowly than the time: 600 seconds give 180, 3600 give 300.
INSTANTIATE_TEST_SUITE_P(Absences, TimeAway,
                         testing::Values(Absence{-5000, 0}, Absence{59, 0}, Absence{60, 60}, Absence{600, 180},
                                         Absence{3600, 300}),
                         [](const auto& away) {
                           // Test names may not contain a minus sign, so the negative absence gets
                           // a word.
                           return away.param.seconds < 0 ? "ClockSetBack" : std::to_string(away.param.seconds);
                         });

}  // namespace
}  // namespace kobalune
