/*
 * Plays one career in three runs, from an empty save through the tutorial, shopping, hiring and
 * the moves from area to area, to the last reward. Each run goes on from what the one before it
 * saved, with a few values overwritten in between. The helpers work through the interface as a
 * player would, and those that buy, place, dress, hire or move end in Settle, because a pop-up
 * left open would stand in the way of the next press.
 */
#include "game/ui/tutorial.h"
#include "game/ui/ui_mission.h"
#include "support/furnishing.h"
#include "support/pupil.h"

namespace kobalune {
namespace {

// Both totals are compared for equality at the end of the career, so a mission or reward added to
// the game has to be added here too.
constexpr int kMissions = 45;
constexpr int kRewards = 25;

// Answers whatever pops up, until the place has been quiet for a while.
void Settle(Player& player) {
  // Six looks in a row must find the place at rest, which is about three seconds at half a second
  // each; one look that does not sets the count back to zero. The 400 tries keep an endless chain
  // of pop-ups from hanging the test.
  for (int quiet = 0, tries = 0; quiet < 6; ++tries) {
    ASSERT_LT(tries, 400) << "the place never came to rest";
    const bool at_rest = Manager::IsRunning() && !player.OpenScreen() && player.FindButton("ButtonCamera");
    quiet = at_rest && !UIMission::IsOpen() ? quiet + 1 : 0;
    // A question is declined where it offers a no; ok is tapped only when the review prompt has no
    // such answer.
    if (const auto answer = player.FindPath("no_button"); answer || player.FindButton("Review")) {
      player.TapButton("Review", answer ? "no_button" : "ok_button");
    } else if (UIMission::IsOpen()) {
      FollowTheFinger(player);
    } else if (!at_rest && Manager::IsRunning()) {
      // Going back is tried only while the manager runs; during a change of scene the loop just
      // waits.
      player.Back();
    }
    player.Wait(0.5);
  }
}

// Of the touchables whose path holds `fragment`, those at the edges may lie outside their screen's window.
void TapNearestToMiddle(Player& player, std::string_view fragment) {
  List<Touchable> found = player.Touchables();
  found.RemoveIf([fragment](const Touchable& each) { return each.path.find(fragment) == std::string::npos; });
  std::sort(found.begin(), found.end(), [middle = player.window_size / 2](const Touchable& a, const Touchable& b) {
    return Distance(a.point, middle) < Distance(b.point, middle);
  });
  // Something must have matched by now, as the first entry is taken without a check; the screen
  // that holds the fragment has to be open.
  player.Tap(found.front().point);
}

// Buys an offer, and takes its box from the courier.
void BuyAndUnpack(Player& player, std::string_view floor, std::string_view storage) {
  // An empty floor name stays on the floor that the shop opens with.
  Press(player, "ButtonShop");
  if (!floor.empty()) Press(player, floor);
  player.Wait(1);
  TapNearestToMiddle(player, "offer_");
  Press(player, "FixSales");
  player.Wait(2);
  Settle(player);
  Press(player, storage);
  ASSERT_SOON(player, player.FindPath("Cat_"), 30);
  for (int tries = 0; tries < 30 && !player.FindButton("AcceptDelivery"); ++tries) {
    player.TapPath("Cat_");
    player.Wait(1);
  }
  Press(player, "AcceptDelivery");
  Settle(player);
}

// Looks for the first piece of which exactly one is stored and sets down that one alone. The place
// in the counts is the piece's id: counts of 0, 0, 1 give id 2. With no such piece nothing
// happens.
void PlaceWhatWasBought(Player& player) {
  for (const FurnitureType type : EnumValues<FurnitureType>()) {
    const auto& counts = Data::instance->furniture_stock.units[type].counts;
    const auto stored = std::find(counts.begin(), counts.end(), 1);
    if (stored == counts.end()) continue;
    Choose(player, type, static_cast<int>(stored - counts.begin()));
    Press(player, "SetFurniture");
    DragHeldTo(player, kOpenGround);
    Press(player, "MakeoverSet");
    return Settle(player);
  }
}

// The chef takes its hat off and puts it on again.
void DressTheDog(Player& player) {
  Press(player, "ButtonClothes");
  Press(player, "ClothesArrow");
  for (int change = 0; change < 2; ++change) {
    player.TapPath("scroller/");
    Press(player, "ClothesFix");
  }
  Settle(player);
}

// Every hire starts again from the jobs button, since Settle has closed the screens by the end of
// the one before.
void Hire(Player& player, int dogs) {
  for (; dogs > 0; --dogs) {
    Press(player, "ButtonJobs");
    Press(player, "Plus");
    player.TapPath("FieldJobsPlus/Dog_");
    Press(player, "FixSales");
    player.Wait(3);
    Settle(player);
  }
}

void MoveTo(Player& player, std::string_view marker, std::string_view scene) {
  Press(player, "ButtonMap");
  player.Wait(2);
  Press(player, "Map" + std::string(marker));
  player.TapButton("FixNextArea");
  ASSERT_SOON(player, player.Scene() == scene, 15);
  ASSERT_TRUE(WaitForWagon(player));
  Settle(player);
}

// An entry counts only if its value is the integer 1, so a key of the family that is stored with
// another value is left out.
int CountStored(const Player& player, std::string_view family) {
  const StoredValues& values = player.store.Values();
  return static_cast<int>(std::count_if(values.begin(), values.end(), [family](const auto& entry) {
    return entry.first.starts_with(family) && entry.second == StoredValue(int64_t{1});
  }));
}

void ClaimEveryReward(Player& player) {
  Press(player, "OpenMission");
  for (int flick = 0; flick < 30; ++flick) {
    // The boxes in view are listed once for each stop of the scroll, so all taps of a stop use the
    // points found before the first of them.
    for (const Touchable& box : player.Touchables()) {
      if (box.path.find("treasure_box") == std::string::npos) continue;
      player.Tap(box.point);
      player.Wait(2);
      player.TapPath("mission_pay_detail");
      player.Wait(0.5);
    }
    player.Drag(Vec2(300, 950), Vec2(300, 550));
    player.Wait(0.3);
  }
}

using Career = Playthrough;

// Only coins and the counters that would take hours are topped up, between the runs.
TEST_F(Career, FromAnEmptySaveToEveryMissionAndReward) {
  Play([](Player& player) {
    ASSERT_SOON(player, player.FindPath("Dog_4"), 20);
    player.TapPath("Dog_4");
    Press(player, "SelectDog");
    ASSERT_TRUE(FinishTutorial(player));
  });

  // Values not named here stay as the first run left them. The purchase counters stand one short,
  // so that the single purchase of each kind brings them from 49 to 50 here, and from 99 to 100 in
  // the next run.
  options.settings = {{"COIN", 900'000},
                      {"TOTAL_COIN", 1'000'000},
                      {"TOTAL_CUSTOMER", 60'000},
                      {"FURNITURE_PURCHASE_COUNT", 49},
                      {"CLOTHES_PURCHASE_COUNT", 49}};
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Settle(player);
    BuyAndUnpack(player, "", "ButtonFurniture");
    PlaceWhatWasBought(player);
    BuyAndUnpack(player, "ShopClothes", "ButtonClothes");
    DressTheDog(player);
  });

  options.settings = {{"FURNITURE_PURCHASE_COUNT", 99}, {"CLOTHES_PURCHASE_COUNT", 99}};
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    BuyAndUnpack(player, "", "ButtonFurniture");
    BuyAndUnpack(player, "ShopClothes", "ButtonClothes");
    Hire(player, 3);
    MoveTo(player, "Town", "wagon_1");
    Hire(player, 2);
    MoveTo(player, "Seaside", "wagon_2");
    Hire(player, 2);
    MoveTo(player, "Spa", "wagon_3");
    MoveTo(player, "Mountain", "wagon_4");
    MoveTo(player, "Villa", "villa");
    EXPECT_EQ(CountStored(player, "MISSION_ACHIEVEMENT_"), kMissions);
    ClaimEveryReward(player);
    EXPECT_EQ(CountStored(player, "MISSION_PAY_"), kRewards);
  });
}

}  // namespace
}  // namespace kobalune
