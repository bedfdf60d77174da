/*
 * Earns and spends bones on levels and drink dispensers. Each test sets the saved balance before
 * Play starts, pays through a panel's plus button one tap at a time, and then compares the stored
 * values and the wagon's data with what the taps should have cost.
 */
#include "game/kitchen/drink.h"
#include "game/kitchen/field_cooking.h"
#include "game/staff/bone_plus.h"
#include "game/ui/bone.h"
#include "support/furnishing.h"
#include "support/staff.h"

namespace kobalune {
namespace {

class Bones : public Playthrough {
 protected:
  Bones() { options.settings = VeteranSave(); }
};

// Each bone is a tap of its own, with a short wait before the next; a count of zero or less taps
// nothing.
void Pay(Player& player, std::string_view button, int bones) {
  for (; bones > 0; --bones) {
    player.TapButton(button);
    player.Wait(0.1);
  }
}

// 29 bones still leave level 1 and the thirtieth brings level 2, so 31 - 30 = 1 bone remains. The
// panel must also have closed by itself.
TEST_F(Bones, ThirtyTakeTheMainDogToLevelTwo) {
  options.settings["BONE"] = 31;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.Tap(UI::MainDog()->Owner());
    player.Wait(1);
    Press(player, "LevelBone");
    Pay(player, "PlusBone", 29);
    EXPECT_EQ(player.GetInt("WORKER_LEVEL_0"), 1);
    Pay(player, "PlusBone", 1);
    EXPECT_EQ(player.GetInt("WORKER_LEVEL_0"), 2);
    EXPECT_EQ(player.GetInt("BONE"), 1);
    EXPECT_FALSE(BonePlus::IsDisplay());
  });
}

// A balance below none, which only a faulty service could have left, would hide the bones that were earned.
TEST_F(Bones, ASavedBalanceBelowNoneLoadsAsNoneAndTheEarnedOnesCanBeSpent) {
  options.settings["BONE"] = 1;
  options.settings["BUY_BONE"] = -3;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(player.GetInt("BUY_BONE"), 0);
    player.Tap(UI::MainDog()->Owner());
    player.Wait(1);
    Press(player, "LevelBone");
    Pay(player, "PlusBone", 1);
    EXPECT_EQ(player.GetInt("BONE"), 0);
    EXPECT_EQ(player.GetInt("WORKER_EXP_0"), 1);
  });
}

TEST_F(Bones, FiftyOpenTheFirstDispenserAndOnlyOnePanelIsEverOpen) {
  options.settings["BONE"] = 51;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<FieldCooking> kitchen = OpenKitchen(player);
    // Kept as a point on the screen, so that the later taps go to the same place even while a
    // panel is open.
    const Vec2 first = player.PointOn(kitchen->GetDrink()[0]->Owner());
    player.Tap(kitchen->GetDrink()[1]->Owner());
    for (int tap = 0; tap < 2; ++tap) {
      player.Wait(0.5);
      EXPECT_LE(kitchen->Owner()->Gather<BonePlus>().Count(), 1);
      player.Tap(first);
    }
    player.Wait(0.5);
    Pay(player, "DrinkPlusBone", 50);
    EXPECT_EQ(player.GetInt("BONE"), 1);
    // The second dispenser was tapped first, so this shows that none of the 50 payments went to
    // it.
    EXPECT_EQ(Wagon().drink[1].bone_count, 0);
    player.Wait(3);
    player.Tap(first);
    player.Wait(1);
    EXPECT_EQ(Wagon().drink[0].state, DrinkState::POURING);
  });
}

TEST_F(Bones, CustomersLeaveThemAndATapCollectsThem) {
  AddStaff(options.settings, 0, {1, 2, 3});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_SOON(player, !Bone::All().empty(), 1800);
    player.Wait(2);
    ASSERT_SOON(player, player.Reach(Bone::All()[0]->Owner()), 60);
    // Read only once the bone can be reached, so that the rise by one is this tap's doing.
    const int before = Data::instance->GetSumBone();
    player.Tap(Bone::All()[0]->Owner());
    ASSERT_SOON(player, player.GetInt("BONE") == before + 1, 5);
  });
}

}  // namespace
}  // namespace kobalune
