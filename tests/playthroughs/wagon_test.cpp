/*
 * Plays the wagon scene from a save whose tutorial is done: the drive-in, the window's shape, the
 * camera, nightfall, the queue, the ground and the pause. Most tests wait with WaitForWagon until
 * the arrival is over, because before that nothing can be touched and the main dog is disabled.
 * After that they act through taps and carries, or call Manager directly, and read the result from
 * the territories it holds. WagonInWindow repeats the tests of layout in three window shapes.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/scene/date_manager.h"
#include "game/scene/light_object.h"
#include "game/scene/route_gateway.h"
#include "game/scene/territory_wagon.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "support/place.h"
#include "support/stand.h"

namespace kobalune {
namespace {

Ref<Territory> TerritoryOf(TerritoryType type) { return Manager::instance->GetTerritory(type); }

class WagonScene : public Playthrough {
 protected:
  WagonScene() { options.settings = TutorialDoneSave(); }
};

TEST_F(WagonScene, DrivesInWithTapsOffAndThenOpens) {
  Play([](Player& player) {
    // Waits for the drive-in itself; WaitForWagon would return too late to see the wagon still on
    // its way.
    ASSERT_SOON(player, Manager::IsWagonAppearance() && player.Scene() == "wagon_0", 20);
    const Ref<Object> wagon = TerritoryOf(TerritoryType::Wagon)->Owner();
    EXPECT_GT(wagon->position.y, 0.1F);
    EXPECT_THAT(player.Touchables(), testing::IsEmpty());
    EXPECT_FALSE(Manager::instance->main_dog->IsEnabled());

    ASSERT_TRUE(WaitForWagon(player));
    // The wagon must come to rest exactly at the origin, not merely near it.
    EXPECT_EQ(wagon->position, Vec2());
    EXPECT_TRUE(TerritoryOf(TerritoryType::WagonUpper)->GetBg()->Children().empty());
    EXPECT_TRUE(player.Reach(Manager::instance->main_dog->Owner()));
    EXPECT_EQ(player.GetInt("WAGON_FIRST_APPEARANCE_0"), 0);

    // The show has made the window anew, and paint must still reach it.
    const Color blue = Color::Hex(0x2040F0);
    Manager::instance->ChangeColor(ToInt(WagonColorParts::BodyLower), blue);
    EXPECT_EQ(TerritoryOf(TerritoryType::WagonWindow)->GetBg()->Get<SpriteRenderer>("WagonWindow/awning")->color, blue);
  });
}

// The parameter is the window's size. Each test must copy it to options.size before Play, which
// opens the window.
class WagonInWindow : public WagonScene, public testing::WithParamInterface<Vec2> {};

TEST_P(WagonInWindow, TheDogIsCarriedAboutAndNoWayOutIsInSight) {
  options.size = GetParam();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Character> dog = Manager::instance->main_dog;
    // In pixels, 0 is the left edge of the window. The point at x = -0.93 must be in sight, while
    // the lane's way out must lie more than 50 pixels beyond that edge, so that nobody is seen to
    // appear or vanish there.
    EXPECT_GE(PixelOf({-0.93F, 0}).x, 0);
    EXPECT_LT(PixelOf(TerritoryOf(TerritoryType::Outside)->Owner()->Get<Route>("Route/Lane")->GetPos()).x, -50);

    CarryDogTo(player, {-0.7F, -0.6F});
    EXPECT_EQ(dog->territory->type, TerritoryType::Outside);
    EXPECT_LT(Distance(dog->Position(), {-0.7F, -0.6F}), 0.05F);

    // Nobody can stand on the cab.
    CarryDogTo(player, {0.1F, -0.7F});
    // A refused drop leaves the dog near its last good spot. The two points are about 0.8 apart,
    // so a limit of 0.15 cannot mistake one for the other.
    EXPECT_LT(Distance(dog->Position(), {-0.7F, -0.6F}), 0.15F);

    // A copy of the place, to measure from: the dog must then walk more than 0.2 away by itself
    // within a minute.
    const Vec2 put_down = dog->Position();
    ASSERT_SOON(player, Distance(dog->Position(), put_down) > 0.2F, 60);
  });
}

// Taps the main dog, and waits until its bar has slid in.
bool OpenMainDogBar(Player& player) {
  player.Tap(Manager::instance->main_dog->Owner());
  return player.WaitUntil(
      [] {
        // The bar counts as open only when no other bar is due next; in the middle of a change its
        // position would not be final.
        return UI::CurrentUIBottomContents() == BottomType::MainStatus && UI::GetUiBottomNextType() == BottomType::None;
      },
      3);
}

TEST_P(WagonInWindow, TheBottomBarReachesBothSides) {
  options.size = GetParam();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(OpenMainDogBar(player));
    const Ref<Object> face = UI::GetUIBottomContents()->Owner()->Child("bg");
    // Half the width in the bar's own units. ToWorld and the camera turn each end into pixels, so
    // in a window 1080 wide the left end must be at 0 or less and the right end at 1080 or more.
    const float half = face->Get<SpriteRenderer>()->size.x / 2;
    EXPECT_LE(UI::GetUICamera()->WorldToScreen(face->ToWorld({-half, 0})).x, 0);
    EXPECT_GE(UI::GetUICamera()->WorldToScreen(face->ToWorld({half, 0})).x, player.window_size.x);
  });
}

// The dig and puzzle buttons keep to the bar's right end, as far in from the screen's side as the form lays them out,
// and so clear of the wagon on a wide screen too.
TEST_P(WagonInWindow, ThePastimeButtonsKeepToTheRightSide) {
  options.size = GetParam();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_TRUE(OpenMainDogBar(player));
    const Ref<Object> bar = UI::GetUIBottomContents()->Owner();
    const Ref<Camera> camera = UI::GetUICamera();
    // The right edge of the screen in the units of the UI's world, so that it can be compared with
    // a button's WorldPosition.
    const float right = camera->ScreenToWorld({player.window_size.x, 0}).x;
    // Each inset is the distance from the form's right side, at 1.875, to the button: 0.355 for
    // the dig button and 0.135 for the puzzle button.
    for (const auto& [name, inset] :
         {std::pair{"icon_dig", 1.875F - 1.52F}, std::pair{"icon_puzzle", 1.875F - 1.74F}}) {
      SCOPED_TRACE(name);
      // Dividing by the bar's scale brings the gap back to the form's units, so one pair of insets
      // holds for every window shape.
      EXPECT_NEAR((right - bar->Child(name)->WorldPosition().x) / bar->WorldScale().x, inset, 0.01F);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Shapes, WagonInWindow, testing::Values(Vec2(1080, 2400), Vec2(750, 1334), Vec2(1536, 2048)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

TEST_F(WagonScene, TheCameraFollowsTheDogToTheStreetAndBack) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // A reference to the live position; a copy would never change, and the waits below would run
    // out.
    const Vec2& camera = Camera::Main()->Owner()->position;
    CarryDogTo(player, {-0.5F, -1.62F});
    ASSERT_SOON(player, camera == Vec2(0, -0.8F), 1);
    CarryDogTo(player, {-0.7F, -0.6F});
    ASSERT_SOON(player, camera == Vec2(), 1);
  });
}

TEST_F(WagonScene, NightFallsAtMinuteSixteenOnceThePlayerIsNoLongerNew) {
  // Twenty seconds before minute 16, so the first checks see daylight and the wait for nightfall
  // fits in its 30 seconds.
  options.clock = "2026-01-01T10:15:40";
  options.settings["RUNNING_TIME"] = 300;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<SpriteRenderer> lamp = TerritoryOf(TerritoryType::LightUpper)->lightings[0]->renderer;
    EXPECT_EQ(AmbientLight(), DateManager::DaytimeColor);
    EXPECT_FALSE(lamp->enabled);

    ASSERT_SOON(player, Clock::Minute() == 16 && Clock::Second() == 1, 30);
    // One second into the minute the light is still on its way: red between 0.4 and 0.9 shows a
    // gradual change, not a jump. Three seconds later it must have reached the night colour
    // exactly.
    EXPECT_THAT(AmbientLight().r, testing::AllOf(testing::Lt(0.9F), testing::Gt(0.4F)));
    player.Wait(3);
    EXPECT_EQ(AmbientLight(), DateManager::NightColor);
    EXPECT_TRUE(lamp->enabled && lamp->color.a > 0.2F);
    // The lamp's light must be drawn above the main dog's base layer.
    EXPECT_GT(lamp->order, Manager::instance->main_dog->base_order_in_layer);
  });

  options.settings["RUNNING_TIME"] = 200;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(DateManager::GetTimeZone(), TimeZone::Daytime);
  });
}

TEST_F(WagonScene, AFullQueueFindsRoomAndLetsThreeThroughToTheCounters) {
  PutInQueue(options.settings, StoreData::WAITING_MAX);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const auto at_counter = [](Ref<Character> customer) { return customer->state == CharacterState::CrepeBuy; };
    const List<Ref<Character>>& customers = Manager::instance->customers;
    // Three customers buy at the same time, and the count below must still be the full
    // WAITING_MAX: those at the counters stay in the list.
    ASSERT_SOON(player, std::count_if(customers.begin(), customers.end(), at_counter) == 3, 45);
    EXPECT_EQ(customers.Count(), StoreData::WAITING_MAX);
    for (const Ref<Character>& customer : customers) {
      EXPECT_TRUE(TerritoryOf(TerritoryType::Outside)->IsAvailable(customer, customer->GetCorner()));
    }
  });
}

TEST_F(WagonScene, FiguresAndFurnitureEachHaveTheirOwnGround) {
  // One place to try, with the answers expected for a figure and for a piece of furniture. The two
  // differ at a counter, half on the lane and on the street, where a dog may stand but a bed may
  // not.
  struct Spot {
    const char* where = "";
    TerritoryType territory{};
    Vec2 point;
    bool for_figure = false;
    bool for_furniture = false;
  };
  // The first two spots differ by 0.01 in x alone, from -0.46 to -0.45, which pins the wagon's
  // edge to within a hundredth.
  static constexpr Spot kSpots[] = {
      {"touching the wagon", TerritoryType::Outside, {-0.46F, -0.7F}, true, true},
      {"a hundredth into it", TerritoryType::Outside, {-0.45F, -0.7F}, false, false},
      {"at a counter", TerritoryType::Outside, {-0.62F, 0.06F}, true, false},
      {"half on the lane", TerritoryType::Outside, {-0.92F, 0.6F}, true, false},
      {"one corner off the lane", TerritoryType::Outside, {-0.92F, 0.72F}, false, false},
      {"on the street", TerritoryType::Flyer, {0, -1.7F}, true, false},
  };
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (const Spot& spot : kSpots) {
      const Ref<Territory> territory = TerritoryOf(spot.territory);
      // The box has the same size for the dog and for the bed, so a difference in the answers
      // comes from the kind of thing and not from its size.
      const Corner box(spot.point, {0.12F, 0.06F});
      EXPECT_EQ(territory->IsAvailable(Manager::instance->main_dog, box), spot.for_figure) << spot.where;
      EXPECT_EQ(territory->IsAvailable(Manager::instance->required_bed, box), spot.for_furniture) << spot.where;
    }
  });
}

TEST_F(WagonScene, APauseReportsItsWholeSecondsOnce) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    List<int> reported;
    // The callback writes to a local list, so both calls of Resume must come before this function
    // ends.
    Manager::AddResumeCallback({Manager::instance, [&reported](int seconds) { reported.push_back(seconds); }});
    Manager::Pause();
    player.Wait(5.9);
    Manager::Resume();
    Manager::Resume();
    // 5.9 seconds are reported as 5, cut off and not rounded, and the second Resume adds no report
    // since the pause is already over.
    EXPECT_THAT(reported, testing::ElementsAre(5));
  });
}

TEST_F(WagonScene, ASecondBedIsStillFoundWhenTheFirstHasGone) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Manager> m = Manager::instance;
    const Ref<Furniture> first = m->required_bed;
    // Asks anew each time, because the answer depends on the beds that stand at that moment.
    const auto way_to_bed = [] { return TerritoryOf(TerritoryType::Flyer)->GetRoute(Purpose::Sleep, -1, {}); };
    // The only bed may not be taken away, so the removal is refused with false.
    EXPECT_FALSE(first->territory->RemoveRequiredFurniture(first));

    const Ref<Furniture> second = Furniture::Create(m, FurnitureType::Bed, 1, Dir::Left, {0.2F, 0.1F}, 4);
    first->Destroy();
    // Destroying the first bed must hand its role to the second; a stale required_bed would leave
    // dogs with no way to sleep.
    EXPECT_EQ(m->required_bed, second);
    EXPECT_TRUE(way_to_bed());
    // This call does not refuse as the one above does, so now no bed is left and the route must
    // come back empty.
    second->RemoveFromTerritory();
    EXPECT_FALSE(way_to_bed());
  });
}

}  // namespace
}  // namespace kobalune
