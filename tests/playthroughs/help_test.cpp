/*
 * Checks the help mode screen by screen: which "?" buttons show, which balloon each opens and how
 * the mode is left again. TapEach compares the buttons it finds with a range of HelpId values, and
 * Explore adds opening and leaving the mode, so most tests just steer to a screen and name its
 * range. The ranges follow the order of the enum, so moving a HelpId changes what a test expects.
 * Two tests look instead at the balloons and walls that the tutorial puts up by itself.
 */
#include <set>

#include "game/ui/help_button.h"
#include "game/ui/help_manager.h"
#include "game/ui/help_text.h"
#include "game/ui/help_wall.h"
#include "game/ui/ui_mission.h"
#include "support/careers.h"
#include "support/furnishing.h"
#include "support/games.h"
#include "support/pupil.h"

namespace kobalune {
namespace {

using enum HelpId;
using testing::IsEmpty;

// Gives an empty list while there is no UI yet, since the tutorial test asks for balloons from its
// very first pass. Buttons has no such guard and may be called only once the UI is up.
List<Ref<HelpText>> Balloons() {
  return UI::instance ? UI::instance->Owner()->Gather<HelpText>() : List<Ref<HelpText>>{};
}
List<Ref<HelpButton>> Buttons() { return UI::instance->Owner()->Gather<HelpButton>(); }

Box BoundsOf(Ref<Component> piece, std::string_view part) {
  return piece->Owner()->Get<SpriteRenderer>(part)->WorldBounds();
}

// Takes the window's corners into world coordinates through the UI camera, the space WorldBounds
// uses. Both corners of the box must lie inside, so a piece that sticks out a little counts as off
// screen.
bool IsOnScreen(const Box& box) {
  const Ref<Camera> camera = UI::GetUICamera();
  const Box screen{camera->ScreenToWorld({}), camera->ScreenToWorld(Screen::Size())};
  return screen.Contains(box.min) && screen.Contains(box.max);
}

// Taps every "?" that shows, which must be exactly those from `first` to `last` that are not `absent`.
void TapEach(Player& player, HelpId first, HelpId last, const List<HelpId>& absent = {}) {
  // Names are compared rather than ids, so that a mismatch prints readable words. Values in the
  // range that have no name are left out.
  std::set<std::string_view> expected;
  for (const HelpId id : EnumValues<HelpId>()) {
    if (id >= first && id <= last && !absent.Contains(id) && !EnumName(id).empty()) expected.insert(EnumName(id));
  }
  std::set<std::string_view> seen;
  for (const Ref<HelpButton>& button : Buttons()) {
    SCOPED_TRACE(EnumName(button->spot.id));
    seen.insert(EnumName(button->spot.id));
    EXPECT_TRUE(IsOnScreen(BoundsOf(button, "face")));
    player.Tap(player.PointOver(button->Owner()));
    player.Wait(0.3);
    // The balloon of the button before was not closed, so a count of one also proves that each tap
    // replaces it. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Balloons().Count(), 1);
    EXPECT_EQ(Balloons()[0]->scene_type, button->spot.id);
    const Box balloon = BoundsOf(Balloons()[0], "bg");
    EXPECT_TRUE(IsOnScreen(balloon));
    // The button just tapped is among these too, so a balloon may cover neither its own button nor
    // a neighbour. Only the button's position is tested, so overlapping its edge passes.
    for (const Ref<HelpButton>& other : Buttons()) {
      EXPECT_FALSE(balloon.Contains(other->Owner()->WorldPosition())) << "covers " << EnumName(other->spot.id);
    }
  }
  EXPECT_EQ(seen, expected);
}

// The same in the help mode, which a tap on the wall and the back key then leave step by step.
void Explore(Player& player, HelpId first, HelpId last, const List<HelpId>& absent = {}) {
  Press(player, "OpenHelpMain");
  TapEach(player, first, last, absent);
  // The first tap takes away just the balloon and leaves the wall standing. The back key then
  // removes the wall and the buttons, which frees the screen beneath for the test's next press.
  player.TapPath("HelpWall");
  player.Step();
  EXPECT_THAT(Balloons(), IsEmpty());
  EXPECT_TRUE(HelpWall::IsWallDisplay());
  player.Back();
  player.Step();
  EXPECT_FALSE(HelpWall::IsWallDisplay());
  EXPECT_THAT(Buttons(), IsEmpty());
}

// The dog may be out of reach at first, hence the long limit. The second after the tap gives its
// bar time to appear before the buttons are looked up.
void TapDog(Player& player, Ref<Character> dog) {
  ASSERT_SOON(player, player.Reach(dog->Owner()), 60);
  player.Tap(dog->Owner());
  player.Wait(1);
}

// Starts from a veteran's save in Japanese, because the help button is absent in English and in
// Korean. A test may add to these settings or replace them, but must do so before Play.
class Help : public Playthrough {
 protected:
  Help() {
    options.locale = "ja_JP";
    options.settings = VeteranSave();
  }
};

TEST_F(Help, TheTutorialShowsEachBalloonAndItsThreeWallsOnlyInJapanese) {
  for (const bool japanese : {true, false}) {
    // Each language gets a folder of its own, so nothing stored by the Japanese run reaches the
    // English one. It is declared inside the loop but outside the script, so it lasts until Play
    // has returned.
    const TempFolder fresh;
    options.data_dir = fresh.path;
    options.locale = japanese ? "ja_JP" : "en_US";
    options.settings = OpenedSave();
    Play([japanese](Player& player) {
      std::set<HelpId> balloons;
      std::set<HelpId> walls;
      // Each pass notes what is showing before FollowTheFinger moves the lesson on, as a balloon
      // may be gone afterwards. The same one can be met on many passes, so sets are used.
      for (int tries = 0; player.GetInt("TAP_DOG") != 1; ++tries) {
        ASSERT_LT(tries, 800);
        for (const Ref<HelpText>& balloon : Balloons()) {
          balloons.insert(balloon->scene_type);
          EXPECT_TRUE(IsOnScreen(BoundsOf(balloon, "bg"))) << EnumName(balloon->scene_type);
        }
        if (HelpWall::instance) walls.insert(HelpWall::instance->scene_type);
        FollowTheFinger(player);
      }
      // Both ends of the range count, hence the one added. Just the number of balloons is
      // compared; the message prints which ones were met.
      EXPECT_EQ(balloons.size(), japanese ? ToInt(TUTORIAL_SLEEPING) - ToInt(TUTORIAL_MAIN_TAP) + 1 : 0)
          << testing::PrintToString(balloons);
      EXPECT_EQ(walls.size(), japanese ? 3 : 0);
      EXPECT_THAT(Balloons(), IsEmpty());
      EXPECT_EQ(player.FindButton("OpenHelpMain").has_value(), japanese);
    });
  }
}

// The walls of the bath and the bed leave the dog to be dragged there as bright as the furniture, in a hole of
// its own that follows it while it is lifted.
TEST_F(Help, TheWallsOfTheBathAndTheBedLightTheDogToBeDragged) {
  options.settings = OpenedSave();
  Play([](Player& player) {
    // Indexes into kLessons count from 0, so these are the sixth and seventh lessons.
    for (const int lesson : {5, 6}) {
      ASSERT_TRUE(Learn(player, kLessons[lesson]));
      ASSERT_SOON(player, HelpWall::IsWallDisplay(), 20);
      const Ref<Character> dog = Manager::instance->main_dog;
      // The middle of the dog's face, with the wall and without it.
      const auto face = [&] { return ShownAt(player, PixelOf(dog->Position() + Vec2(0, 0.18F))); };
      // Samples the same spot with the wall and with the wall switched off, and passes when the
      // colours look alike. The wall has to be switched on again, or the next measurement would
      // compare two bare pictures.
      const auto lit = [&] {
        const Color walled = face();
        HelpWall::instance->Owner()->SetActive(false);
        const Color bare = face();
        HelpWall::instance->Owner()->SetActive(true);
        return LooksLike(walled, bare);
      };
      EXPECT_TRUE(lit()) << "lesson " << lesson;
      PickUp(player, dog);
      EXPECT_TRUE(lit()) << "lifted, lesson " << lesson;
      // Lets the dog go, so that the next lesson starts with a free finger.
      player.Up();
    }
  });
}

TEST_F(Help, OnTheBarsAndTheWorkScreens) {
  AddStaff(options.settings, 0, {1});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Explore(player, HELP_MAP_BUTTON, HELP_UI_CREPE);
    // A staff dog and the main dog bring up different bars, each with its own range of ids.
    TapDog(player, StaffDog(1));
    Explore(player, HELP_SUB_BONE, HELP_SUB_STOCK);
    TapDog(player, UI::MainDog());
    Explore(player, HELP_MAIN_COOK, HELP_MAIN_ST_SHOWER);
    Press(player, "Kitchen");
    Explore(player, HELP_COOKING_PLATE, HELP_COOKING_FRIDGE);
    Press(player, "Flyer");
    // First and last are the same id, so exactly one button may show here.
    Explore(player, HELP_FLYER_FIELD, HELP_FLYER_FIELD);
    Press(player, "Harvest");
    Press(player, "HarvestStrawberry");
    Explore(player, HELP_HARVEST_FIELD, HELP_HARVEST_BUTTON);
  });
}

TEST_F(Help, OnTheMapTheOfficeTheShopAndTheSettings) {
  AddStaff(options.settings, 0, {1});
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonMap");
    Explore(player, HELP_MAP_FIELD, HELP_MAP_VILLA);
    Press(player, "ButtonJobs");
    // HELP_JOBS_ADD_SP has no button on this screen, so it must be named as absent, or the two
    // sets would differ.
    Explore(player, HELP_JOBS_AREA, HELP_JOBS_MAIN_CHANGE, {HELP_JOBS_ADD_SP});
    Press(player, "Plus");
    Explore(player, HELP_JOBS_PLUS, HELP_JOBS_PLUS);
    Press(player, "CancelSales");
    Press(player, "MainChange");
    Explore(player, HELP_MAIN_CHANGE_FIELD, HELP_MAIN_CHANGE_FIELD);
    Press(player, "ButtonShop");
    ASSERT_SOON(player, player.FindButton("ShopClothes"), 10);
    // The furniture side has no button for HELP_SHOP_STOCK_CLOTHES, so that id is left out; the
    // clothes side ends its range with it.
    Explore(player, HELP_SHOP_FIELD, HELP_SHOP_STOCK_FURNITURE, {HELP_SHOP_STOCK_CLOTHES});
    Press(player, "ShopClothes");
    ASSERT_SOON(player, player.FindButton("ShopFurniture"), 10);
    Explore(player, HELP_SHOP_FIELD, HELP_SHOP_STOCK_CLOTHES);
    Press(player, "ButtonSettings");
    Explore(player, HELP_SETTING_BGM, HELP_SETTING_VERSION, {HELP_SETTING_BONE});

    Press(player, "SettingLanguage");
    EXPECT_FALSE(player.FindButton("OpenHelpMain"));
    // The language page lacks the button even in Japanese, so the check is repeated after Korean
    // is chosen and the page closed, where the language is what hides it.
    Press(player, "SettingLanguage", "ko_button");
    Press(player, "SettingDetailClose");
    EXPECT_FALSE(player.FindButton("OpenHelpMain"));
  });
}

TEST_F(Help, FromTheStorageToThePlacingMode) {
  // One chair in stock gives Choose something to pick further on.
  options.settings[StockKey(FurnitureType::Chair, 1)] = 1;
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonFurniture");
    Explore(player, HELP_FURNITURE_IN, HELP_FURNITURE_STOCK);
    Choose(player, FurnitureType::Chair, 1);
    Explore(player, HELP_FURNITURE_STOCK_FIELD, HELP_FURNITURE_STOCK_FIX);
    Press(player, "SetFurniture");
    player.Wait(1);
    Explore(player, HELP_MAKEOVER_FIELD, HELP_MAKEOVER_END);
  });
}

TEST_F(Help, TheCourierHasOneWhileItWaits) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    // The box is stamped with the present time, and the hour away then brings the courier. The
    // wagon has to be waited for again after the return.
    Data::instance->furniture_stock.SetDeliveryBox(Clock::Now(), FurnitureType::Chair, 1);
    player.Away(3600);
    ASSERT_TRUE(WaitForScene(player, "wagon_0"));
    player.Wait(1);
    Press(player, "ButtonFurniture");
    player.Wait(5);
    // Starts at HELP_FURNITURE_CAT, where the storage test without a courier starts at
    // HELP_FURNITURE_IN.
    Explore(player, HELP_FURNITURE_CAT, HELP_FURNITURE_STOCK);
  });
}

TEST_F(Help, FromTheWardrobeToAnOutfit) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "ButtonClothes");
    Explore(player, HELP_CLOTHES_IN, HELP_CLOTHES_STOCK);
    Press(player, "ClothesArrow");
    player.Wait(1);
    Explore(player, HELP_DRESSUP_ROOM, HELP_DRESSUP_FIX);
    Press(player, "ClothesHanger");
    Explore(player, HELP_DRESSUP_SET_MANNEQUIN, HELP_DRESSUP_SET_BUTTON);
  });
}

TEST_F(Help, AtTheSpaThePadlockHasOneToo) {
  options.settings.merge(StoredValues{{"WAGON_REG_3", 1}, {"MAIN_AREA", 3}});
  Play([](Player& player) {
    ASSERT_SOON(player, player.FindButton("OpenHelpMain") && Loading::state == Loading::State::None, 30);
    player.Wait(1);
    // The range has to reach from the bar's buttons to the padlock, so each id strictly between
    // HELP_UI_CREPE and HELP_ONSEN_LOCK is passed as absent.
    List<HelpId> between;
    for (const HelpId id : EnumValues<HelpId>()) {
      if (id > HELP_UI_CREPE && id < HELP_ONSEN_LOCK) between.push_back(id);
    }
    Explore(player, HELP_MAP_BUTTON, HELP_ONSEN_LOCK, between);
  });
}

TEST_F(Help, AtTheVilla) {
  options.settings.merge(StoredValues{{"VILLA_REG", 1}, {"MAIN_PLACE", 1}, {"MAIN_AREA", -1}});
  Play([](Player& player) {
    ASSERT_SOON(player, player.FindButton("OpenHelpMain") && Loading::state == Loading::State::None, 30);
    player.Wait(1);
    Explore(player, HELP_VILLA, HELP_VILLA);
    Press(player, "ButtonMap");
    // On the map reached from the villa the button can be pressed, but no wall goes up.
    Press(player, "OpenHelpMain");
    EXPECT_FALSE(HelpWall::IsWallDisplay());
  });
}

TEST_F(Help, ANoteOfAMissingMissionTakesTheHelpWithItWhenItGoes) {
  // Replaces the veteran's save, because the shop must still be locked for its note to appear.
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.TapButton("ButtonShop");
    ASSERT_EQ(UIMission::MissionType(), UIMission::Type::Condition);
    Press(player, "OpenHelpMain");
    EXPECT_THAT(Buttons(), testing::Not(IsEmpty()));
    // Nothing is tapped here: the note runs out by itself, and the buttons must go with it.
    ASSERT_SOON(player, !UIMission::IsOpen(), 5);
    EXPECT_THAT(Buttons(), IsEmpty());
  });
}

TEST_F(Help, TheListsAndTheMiniGamesHaveAButtonThatTogglesItsBalloon) {
  Play([](Player& player) {
    // TapEach leaves the balloon open, so the first press closes it and the second brings it back.
    // It is left open on purpose, so that the checks after closing the screen have a balloon to
    // miss.
    const auto toggle = [&](HelpId id) {
      player.Wait(1);
      TapEach(player, id, id);
      Press(player, "OpenHelp");
      EXPECT_THAT(Balloons(), IsEmpty());
      Press(player, "OpenHelp");
    };
    ASSERT_TRUE(WaitForWagon(player));
    Press(player, "OpenMission");
    toggle(HELP_MISSION);
    Press(player, "CloseMission");
    Press(player, "OpenStats");
    toggle(HELP_STATS);
    Press(player, "CloseStats");
    EXPECT_THAT(Balloons(), IsEmpty());

    for (const auto& [button, scene, id] :
         {std::tuple{"OpenDig", "dig", HELP_DIG}, {"OpenPuzzle", "puzzle", HELP_PAZZLE}}) {
      ASSERT_TRUE(EnterGame(player, button, scene));
      toggle(id);
      // The first Back closes the balloon and stays in the game; the second one leaves for the
      // wagon.
      player.Back();
      player.Wait(1);
      EXPECT_THAT(Balloons(), IsEmpty());
      ASSERT_EQ(player.Scene(), scene);
      player.Back();
      ASSERT_TRUE(WaitForScene(player, "wagon_0"));
    }
  });
}

}  // namespace
}  // namespace kobalune
