/*
 * Works the bars, notes, mission list and coin counter as a finger would, and checks what they
 * show and store. Each test starts from the save of a finished tutorial, some with a few values
 * changed, and waits for the wagon before it touches anything. Checks that follow a tap directly
 * expect the effect at once, while ASSERT_SOON allows a set time, so the waits and limits are part
 * of the behaviour under test.
 */
#include "engine/draw/camera.h"
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/scene/button_object.h"
#include "game/staff/customer_manager.h"
#include "game/ui/lock.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_coin.h"
#include "game/ui/ui_mission.h"
#include "support/place.h"
#include "support/playthrough.h"
#include "support/staff.h"
#include "support/stand.h"

namespace kobalune {
namespace {

using Interface = Playthrough;

// Null means that the button has no padlock, which is how the sale test sees one open. Use the
// result directly just where a lock is certain.
Ref<Lock> PadlockOn(ButtonType type) {
  const auto locks = UI::GetUIBottomContents()->GetButton(type)->Owner()->Gather<Lock>();
  return locks.empty() ? nullptr : locks.front();
}

// The key of the mission that the open note names.
std::string NamedMission() {
  // The words are a sprite, so the mission is known by the sprite's name, such as one starting
  // with "text:mission_9_0". A note must be open.
  return UIMission::instance->Owner()->Get<SpriteRenderer>("outline/category_1/item_1/text")->sprite.Name();
}

// The number on screen, which climbs in steps and so can lag behind what was paid.
int ShownCoins() { return UI::GetUICoin()->GetAbove<UICoin>()->coin; }

TEST_F(Interface, ALockedButtonShakesAndNamesItsMission) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.TapButton("ButtonShop");
    EXPECT_TRUE(PadlockOn(ButtonType::ButtonShop)->Owner()->Get<ClipPlayer>()->IsPlaying("LockDeny"));
    EXPECT_TRUE(NamedMission().starts_with("text:mission_9_0"));
    EXPECT_FALSE(UI::GetField());

    player.Wait(0.5);
    player.TapButton("ButtonMap");
    EXPECT_TRUE(NamedMission().starts_with("text:mission_6_0"));
    // A second tap on the same button closes its note.
    player.TapButton("ButtonMap");
    ASSERT_SOON(player, !UIMission::IsOpen(), 0.5);

    player.TapButton("ButtonClothes");
    // Left alone, a note is still open after 3 seconds and gone by 4.
    player.Wait(3);
    EXPECT_TRUE(UIMission::IsOpen());
    ASSERT_SOON(player, !UIMission::IsOpen(), 1);
  });
}

TEST_F(Interface, APickedMissionSlidesItsLongWordsIntoViewAndBackWhenLetGo) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.TapButton("OpenMission");
    player.Wait(1);
    const Ref<Object> line = UIMission::instance->Owner()->Child("card/scroller/root/category_2/item_1");
    const float rest = line->position.x;
    // Words longer than any translation has, so that they run under the treasure box.
    const Ref<SpriteRenderer> words = line->Get<SpriteRenderer>("text");
    words->sprite = Sprite::Find("text:help_page_2");
    // The distance the line has to slide: words 1.2 wide would give 1.2 + 0.06 - 0.9 = 0.36. It
    // must exceed 0.1, so that the check in mid-slide has room between the first 0.05 and the end.
    const float overflow = words->sprite.Size().x + 0.06F - 0.9F;
    ASSERT_GT(overflow, 0.1F);

    player.Tap(line);
    player.Wait(0.5);
    EXPECT_LT(line->position.x, rest - 0.05F) << "it slides by a step every twentieth of a second";
    EXPECT_GT(line->position.x, rest - overflow);
    ASSERT_SOON(player, line->position.x <= rest - overflow, 5);
    player.Wait(0.5);
    // Half a second after arriving the line must not have slid any further.
    EXPECT_FLOAT_EQ(line->position.x, rest - overflow);
    player.Tap(line);
    // Letting go puts the line back at once, so there is no wait and the comparison is exact.
    EXPECT_EQ(line->position.x, rest);
  });
}

TEST_F(Interface, ASaleCompletesAMissionWhosePadlocksOpenWhenTheirBarIsShown) {
  options.settings = TutorialDoneSave();
  // At 99 coins a single sale is enough to complete the first earnings mission.
  options.settings["TOTAL_COIN"] = 99;
  StockFridge(options.settings, 0, FoodType::STRAWBERRY, 1);
  PutAtCounter(options.settings, 0);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenKitchen(player);
    Bake(player, 0);
    Top(player, 0, 0);
    WaitForCustomer(player, 0);
    Sell(player, 0, 0);
    ASSERT_SOON(player, Tutorial::IsAchieved(MissionCategory::Earnings, 0), 3);
    EXPECT_FALSE(UIMission::IsOpen()) << "a popup waits for the screen to close";
    player.TapButton("Kitchen");
    ASSERT_SOON(player, UIMission::IsOpen(), 1);

    // Back does nothing 2 seconds into the celebration; after 4 more a tap ends it.
    player.Wait(2);
    player.Back();
    EXPECT_TRUE(UIMission::IsOccupying()) << "the celebration cannot be cut short";
    player.Wait(4);
    player.Tap(Screen::Size() / 2);
    ASSERT_SOON(player, !UIMission::IsOpen() && Manager::IsRunning(), 2);
    ASSERT_SOON(player, !PadlockOn(ButtonType::OpenPuzzle), 4);
    // OpenPuzzle has lost its padlock by now, but the shop's bar has not been shown since, so its
    // unlocking is still pending.
    EXPECT_TRUE(UI::IsPendingUnlock(LockType::Controller, ToInt(ControllerType::Shop)));
  });
}

TEST_F(Interface, AClaimedRewardRaisesThePrice) {
  options.settings = TutorialDoneSave();
  // Stored keys count from 0 and the list's paths from 1, so 9_2 here is
  // category_10/treasure_box_3 below.
  options.settings["MISSION_ACHIEVEMENT_9_2"] = 1;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const Ref<Object> get_mark = UI::instance->Owner()->Child("ui_top_R/mission/get");
    EXPECT_TRUE(get_mark->IsActive());
    EXPECT_EQ(CustomerManager::SetCrepePrice(FoodType::STRAWBERRY, true), 10);
    OpenMissionsAtTheirEnd(player);
    EXPECT_FALSE(player.FindPath("mission_pay_detail")) << "a drag that starts on a box is no tap";

    // The fifth box is not earned yet. Tapping it opens a detail that hides CloseMission, Back
    // closes that detail, and 9_4 stays unpaid.
    player.TapPath("category_10/treasure_box_5");
    player.Wait(0.5);
    EXPECT_FALSE(player.FindButton("CloseMission"));
    player.Back();
    EXPECT_NE(player.GetInt("MISSION_PAY_9_4"), 1);

    // An earned box pays on the tap itself: the key is stored, the mark goes and the price rises
    // from 10 to 11, all before the detail is closed.
    player.TapPath("category_10/treasure_box_3");
    EXPECT_EQ(player.GetInt("MISSION_PAY_9_2"), 1);
    EXPECT_FALSE(get_mark->IsActive());
    EXPECT_EQ(CustomerManager::SetCrepePrice(FoodType::STRAWBERRY, true), 11);
    player.Wait(2);
    player.TapPath("mission_pay_detail");
    player.TapButton("CloseMission");
    ASSERT_SOON(player, !UIMission::IsOpen() && player.FindButton("OpenMission"), 1);
  });
}

TEST_F(Interface, ARewardNoteOfTheTopBoxStaysOnScreen) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenMissionsAtTheirEnd(player);
    // The list's top row lies half under its title, and its box is the first that a search finds.
    player.TapPath("treasure_box");
    player.Wait(0.5);
    const std::optional<Touchable> detail = player.FindPath("mission_pay_detail");
    ASSERT_TRUE(detail);
    const Ref<Object> note = detail->object->Child("note");
    const Ref<Camera> camera = Camera::Main();
    // The note's position plus its height is its upper edge, and the camera's centre plus its size
    // is the top of the view.
    EXPECT_LE(note->WorldPosition().y + note->Get<SpriteRenderer>()->size.y,
              camera->Owner()->WorldPosition().y + camera->size);
  });
}

TEST_F(Interface, WorkButtonsReplaceAndReleaseOneAnother) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    OpenKitchen(player);
    EXPECT_FALSE(player.FindButton("OpenMission"));
    player.TapButton("OpenDig");
    EXPECT_EQ(player.OpenScreen(), "Cooking") << "a refused press changes nothing";
    player.TapButton("Flyer");
    EXPECT_EQ(player.OpenScreen(), "Flyers");
    // Opening the flyers must also release the kitchen's button, or two would look pressed.
    EXPECT_EQ(UI::GetUIBottomContents()->GetWorkButton(WorkType::Cooking)->state, ButtonState::Convex);
    // Pressing the button of the open screen closes it, and the mission button comes back.
    player.TapButton("Flyer");
    ASSERT_SOON(player, !player.OpenScreen() && player.FindButton("OpenMission"), 1);
    player.Wait(1);
    player.Tap(Vec2(60, 950));
    ASSERT_SOON(player, player.FindButton("ButtonMap"), 1);
  });
}

TEST_F(Interface, JobSwitchesTakeEffectWhenConfirmed) {
  options.settings = TutorialDoneSave();
  HireFor(options.settings, 1, SkillType::COOKING);
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ASSERT_SOON(player, player.FindPath("Dog_1"), 20);
    player.TapPath("Dog_1");
    ASSERT_SOON(player, player.FindButton("SelectWork"), 1);
    // A reference into the dog's data, so the checks below read the value as it is at that moment.
    const Working& cooking = Data::instance->worker[1].working[SkillType::COOKING];
    EXPECT_FALSE(player.FindButton("FixWork"));
    // The two taps cancel out, so there is nothing to confirm and FixWork stays away. The third
    // tap is a real change, yet the stored value remains SELECTED until FixWork is pressed.
    player.TapButton("SelectWork", "b_cooking");
    player.TapButton("SelectWork", "b_cooking");
    EXPECT_FALSE(player.FindButton("FixWork"));
    player.Wait(1.5);
    player.TapButton("SelectWork", "b_cooking");
    EXPECT_EQ(cooking, Working::SELECTED);
    player.TapButton("FixWork");
    EXPECT_EQ(cooking, Working::UN_SELECTED);
  });
}

TEST_F(Interface, TheCoinCounterCountsInPaymentsOneAfterAnother) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The first step shows 12 of the 123, about a tenth, and the whole sum is there within 2.5
    // seconds.
    UI::AddCoinUI(123);
    ASSERT_SOON(player, ShownCoins() != 0, 0.1);
    EXPECT_EQ(ShownCoins(), 12);
    ASSERT_SOON(player, ShownCoins() == 123, 2.5);

    // Payments are counted in order: 123 + 7 = 130 shows first, then 4000 and 50 bring it to 4180.
    // The taps on the counter and the dog in between must neither lose a payment nor count one
    // twice.
    for (const int takings : {7, 4000, 50}) UI::SetPayment(Area::TOWN, takings);
    player.Wait(2);
    EXPECT_EQ(ShownCoins(), 130);
    player.Wait(2.5);
    player.TapPath("ui_top_R/coin");
    player.Tap(UI::MainDog()->Owner());
    player.Wait(0.9);
    ASSERT_SOON(player, ShownCoins() == 4180, 12);
  });
}

}  // namespace

}  // namespace kobalune
