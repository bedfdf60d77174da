/*
 * Checks that each press of the back key closes just the topmost open thing, and that the window
 * is minimised only when nothing is left to close. Follow opens a stack of layers by tapping, then
 * presses the key and records what Topmost reports before each press. It ends with everything
 * closed, so many ways can run one after another in a single playthrough. The last two tests cover
 * things that are still on their way out when the key is pressed.
 */
#include "game/scene/loading.h"
#include "game/staff/bone_plus.h"
#include "game/ui/help_wall.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"
#include "support/furnishing.h"
#include "support/staff.h"

namespace kobalune {
namespace {

// The topmost thing that is open.
std::string Topmost(const Player& player) {
  // The order of the checks is the order of the layers, top first. Help opened over a panel on the
  // Jobs screen satisfies three of them and must count as "help"; after one press the same state
  // reads "panel", then "Jobs".
  if (HelpWall::IsWallDisplay()) return "help";
  if (UIMission::IsOpen()) return "missions";
  if (UIStats::IsOpen()) return "statistics";
  if (FurnitureController::IsMakeover()) return "placing";
  if (BonePlus::IsDisplay()) return "panel";
  for (const char* panel : {"SettingDetailClose", "CancelSales", "MainChangeClose", "CancelNextArea"}) {
    if (player.FindButton(panel)) return "panel";
  }
  if (player.OpenScreen()) return *player.OpenScreen();
  return UI::CurrentUIBottomContents() == BottomType::Controller ? "nothing" : "dog";
}

// The buttons to press ("dog" is a tap on the main dog), and what each press of the key then finds on top.
struct Way {
  List<std::string> presses;
  List<std::string> layers;
};

void Follow(Player& player, const Way& way) {
  SCOPED_TRACE(testing::PrintToString(way.presses));
  for (const std::string& press : way.presses) {
    // The dog is an object in the scene and not a named button, so it is looked up and tapped in
    // its own way.
    ASSERT_SOON(
        player,
        press == "dog" ? player.Reach(UI::MainDog()->Owner()).has_value() : player.FindButton(press).has_value(), 30);
    press == "dog" ? player.Tap(UI::MainDog()->Owner()) : player.TapButton(press);
    player.Wait(2);
  }
  const int minimized = player.host.times_minimized;
  List<std::string> found;
  // Allows one entry more than expected. For two layers the loop stops after three, so a layer
  // that will not close shows up as a mismatch below and cannot keep the loop going forever.
  while (Topmost(player) != "nothing" && found.size() <= way.layers.size()) {
    found.push_back(Topmost(player));
    player.Back();
    player.Wait(2);
  }
  EXPECT_EQ(found, way.layers);
  // No press so far may have minimised the window, since something was open each time. The next
  // one finds nothing open and must do so exactly once.
  EXPECT_EQ(player.host.times_minimized, minimized);
  player.Back();
  EXPECT_EQ(player.host.times_minimized, minimized + 1);
}

using BackKey = Playthrough;

TEST_F(BackKey, ClosesOneThingAPressAndThenMinimisesTheWindow) {
  const List<Way> ways = {
      {{"OpenHelpMain"}, {"help"}},
      {{"OpenStats"}, {"statistics"}},
      {{"dog", "OpenMission"}, {"missions", "dog"}},
      {{"dog", "Kitchen", "OpenHelpMain"}, {"help", "Cooking", "dog"}},
      {{"dog", "Flyer"}, {"Flyers", "dog"}},
      {{"dog", "Harvest", "HarvestStrawberry"}, {"HarvestStrawberry", "dog"}},
      {{"ButtonMap", "MapTown"}, {"panel", "Map"}},
      {{"ButtonJobs", "MainChange"}, {"panel", "Jobs"}},
      {{"ButtonShop"}, {"Shop"}},
      {{"ButtonJobs", "Plus", "OpenHelpMain"}, {"help", "panel", "Jobs"}},
      {{"ButtonSettings", "SettingLanguage"}, {"panel", "Setting"}},
      {{"ButtonFurniture", "Plus", "OpenHelpMain"}, {"help", "panel", "Furniture"}},
      {{"ButtonFurniture", "FurnitureArrow"}, {"Makeover"}},
      {{"ButtonFurniture", "FurnitureArrow", "RunMakeover", "OpenHelpMain"}, {"help", "placing", "Makeover"}},
      {{"ButtonClothes", "Plus"}, {"panel", "Clothes"}},
      {{"ButtonClothes", "ClothesArrow"}, {"DressUp"}},
  };
  options.locale = "ja_JP";
  options.settings = VeteranSave();
  AddStaff(options.settings, 0, {1});
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (const Way& way : ways) Follow(player, way);
  });
}

TEST_F(BackKey, ClosesTheBonePanel) {
  options.settings = VeteranSave();
  options.settings.merge(StoredValues{{"WAGON_REG_3", 1}, {"MAIN_AREA", 3}});
  Play([](Player& player) {
    // The padlock can be tapped only when loading has ended, so finding its button is not enough.
    ASSERT_SOON(player, player.FindButton("LockOnsen") && Loading::state == Loading::State::None, 30);
    // The second time shows that the padlock has come up again.
    for (int time = 0; time < 2; ++time) Follow(player, {{"LockOnsen"}, {"panel"}});
  });
}

// The note that names what a locked button waits for keeps the key while it is up or going, though it goes only
// by itself; then the key acts on what lies below again.
TEST_F(BackKey, StaysWithTheNoteOfALockedButton) {
  const List<List<std::string>> ways = {
      {"ButtonMap"}, {"ButtonMap", "ButtonSettings"}, {"ButtonSettings", "ButtonMap"}};
  options.settings = TutorialDoneSave();
  Play([&](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    for (const List<std::string>& presses : ways) {
      SCOPED_TRACE(testing::PrintToString(presses));
      for (const std::string& press : presses) {
        player.TapButton(press);
        player.Step(2);
      }
      ASSERT_TRUE(UIMission::IsOpen());
      // Either a screen's name or nothing, depending on the presses. The first press of the key
      // must leave both this and the window alone, because the note holds the key.
      const std::optional<std::string> screen = player.OpenScreen();
      const int minimized = player.host.times_minimized;
      player.Back();
      player.Wait(0.5);
      EXPECT_EQ(player.OpenScreen(), screen);
      EXPECT_EQ(player.host.times_minimized, minimized);

      ASSERT_SOON(player, !UIMission::IsOpen(), 6);
      player.Back();
      player.Wait(1);
      EXPECT_FALSE(player.OpenScreen());
      // If a screen was open, this press closed it and the count stays the same. If none was, the
      // press went to the window and adds 1.
      EXPECT_EQ(player.host.times_minimized, minimized + (screen ? 0 : 1));
    }
  });
}

// Statistics that are sliding away must not swallow the key meanwhile: it closes the screen below them.
TEST_F(BackKey, GetsPastTheStatisticsAsTheyGo) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    player.TapButton("OpenStats");
    player.Wait(1);
    player.Back();
    player.Step(2);
    player.TapButton("ButtonSettings");
    player.Step(2);
    // Confirms that the overlap under test has really come about: the statistics still count as
    // open while the settings are already up. Without it the test could pass with the statistics
    // long gone.
    ASSERT_TRUE(UIStats::IsOpen());
    ASSERT_EQ(player.OpenScreen(), "Setting");
    player.Back();
    ASSERT_SOON(player, !player.OpenScreen(), 1);
    ASSERT_SOON(player, !UIStats::IsOpen(), 5);
  });
}

}  // namespace
}  // namespace kobalune
