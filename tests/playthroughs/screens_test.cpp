/*
 * Drives the game's full-screen fields and its adverts the way a player would, with taps, the back
 * key and waits, from a save whose tutorial is done. The field tests begin with EnterKitchen,
 * which goes through the main dog's bar and returns once the kitchen is running. From there they
 * check three pieces of shared state that must agree: Field::instance, the contents of the bottom
 * bar and the touch manager's mode. Closing takes time, so its end is waited for rather than
 * checked at once.
 */
#include "game/characters/character.h"
#include "game/scene/field.h"
#include "game/scene/touch_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "support/place.h"

namespace kobalune {
namespace {

class Screens : public Playthrough {
 protected:
  Screens() { options.settings = TutorialDoneSave(); }
};

// No field exists while no screen is open, hence the null check. The state matters too, since an
// instance is already there while its frame still opens or refreshes.
bool IsOpen() { return Field::instance && Field::instance->state == Field::State::Running; }

// Opens the main dog's bar, and the kitchen from there.
void EnterKitchen(Player& player) {
  ASSERT_TRUE(WaitForWagon(player));
  player.Tap(Manager::instance->main_dog->Owner());
  ASSERT_SOON(player, player.FindButton("Kitchen"), 2);
  player.Wait(0.5);
  player.TapButton("Kitchen");
  ASSERT_SOON(player, IsOpen(), 2);
}

TEST_F(Screens, TheBackKeyClosesOneThingAPress) {
  Play([](Player& player) {
    EnterKitchen(player);
    player.Back();
    ASSERT_SOON(player, !Field::instance, 1);
    // Closing the kitchen uncovers the dog's bar it was opened from, so a second press is needed
    // to get back to the controller.
    EXPECT_EQ(UI::CurrentUIBottomContents(), BottomType::MainStatus);
    player.Back();
    ASSERT_SOON(player, UI::CurrentUIBottomContents() == BottomType::Controller, 1);

    player.TapButton("OpenMission");
    player.Wait(1);
    player.Back();
    ASSERT_SOON(player, !UIMission::IsOpen(), 1);
    // The mission window used up that press. The next one finds nothing left to close and is
    // passed to the host, which minimizes the game.
    EXPECT_EQ(player.host.times_minimized, 0);
    player.Back();
    EXPECT_EQ(player.host.times_minimized, 1);
  });
}

TEST_F(Screens, OneReplacesAnotherAndOnlyATapBesideTheWindowClosesIt) {
  Play([](Player& player) {
    EnterKitchen(player);
    const Ref<Field> kitchen = Field::instance;
    player.TapButton("Flyer");
    // The Ref turns null when the kitchen is destroyed. IsOpen alone would hold at once, because
    // the old screen is still running when the button is tapped.
    ASSERT_SOON(player, !kitchen && IsOpen(), 2);

    // This point lies on the window and must change nothing, while the later one lies beside it
    // and closes it.
    player.Tap(Vec2(40, 900));
    player.Wait(1);
    EXPECT_EQ(player.OpenScreen(), "Flyers");
    player.Tap(Vec2(300, 160));
    ASSERT_SOON(player, !Field::instance, 1);
    EXPECT_EQ(Manager::instance->tm->mode, TouchManager::MainMode);
    EXPECT_FALSE(Manager::instance->tm->IsExecuteScreenTouchEvent());
  });
}

TEST_F(Screens, ARefreshRunsItsCallBehindTheClosedFrame) {
  Play([](Player& player) {
    EnterKitchen(player);
    const Vec2 size = Field::instance->GetFrameSize();
    List<float> heights;
    Field::instance->Refresh({Field::instance, [&heights] { heights.push_back(Field::instance->GetFrameSize().y); }});
    ASSERT_SOON(player, IsOpen(), 2);
    // The single zero proves two things: the call ran once, and it ran while the frame had no
    // height, so a change of contents is not seen.
    EXPECT_THAT(heights, testing::ElementsAre(0));
    EXPECT_EQ(Field::instance->GetFrameSize(), size);
  });
}

TEST_F(Screens, ClosingUnderAPopupLeavesTheTouchesToThePopup) {
  Play([](Player& player) {
    EnterKitchen(player);
    player.Back();
    // The popup claims the touches while the kitchen is still closing. The end of that closing
    // must not hand them back to the scene.
    Tutorial::SetMissionAchieved(MissionCategory::Store, 0);
    ASSERT_SOON(player, !Field::instance, 1);
    EXPECT_EQ(Manager::instance->tm->mode, TouchManager::OccupiedMode);
  });
}

TEST_F(Screens, AVideoIsReadyAtOnceAndPausesTheGameUntilItIsWatched) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_TRUE(AdManager::IsVideoLoadCompleted());
    // Both callbacks append to one string, so a second call, or a call of the wrong one, would
    // show up in the comparison.
    std::string heard;
    AdManager::PlayVideo({Manager::instance, [&heard] { heard += "watched"; }},
                         {Manager::instance, [&heard] { heard += "failed"; }});
    EXPECT_FALSE(Manager::IsRunning());
    // While one video plays, no other can be loaded, and the watched one is used up afterwards.
    EXPECT_FALSE(AdManager::LoadVideo());
    ASSERT_SOON(player, Manager::IsRunning(), 0.2);
    EXPECT_EQ(heard, "watched");
    EXPECT_EQ(player.GetInt("INTERSTITIAL_COUNT"), -1);
    EXPECT_FALSE(AdManager::IsVideoLoadCompleted());
  });
}

}  // namespace
}  // namespace kobalune
