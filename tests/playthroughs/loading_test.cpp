/*
 * Checks the change from one place to another: requests made during loading, drawings named ahead,
 * help pages shown first, and touches held by a popup. Loading::state passes through Show, Hide
 * and None, and several tests wait for a certain state before they act, because the same request
 * can be refused in one and followed in another.
 */
#include "game/scene/loading.h"

#include "engine/art/sprite_source.h"
#include "game/furniture/furniture.h"
#include "game/scene/help_pages.h"
#include "game/scene/touch_manager.h"
#include "game/ui/ui_mission.h"
#include "support/place.h"

namespace kobalune {
namespace {

class SceneChange : public Playthrough {
 protected:
  SceneChange() { options.settings = TutorialDoneSave(); }
};

TEST_F(SceneChange, AnEarlyRequestIsRefusedAndALateOneFollows) {
  Play([](Player& player) {
    ASSERT_SOON(player, Loading::state == Loading::State::Show, 2);
    // Comes while the tiles are still closing in, so it must be dropped and the wagon remain the
    // current scene.
    Loading::Next(Loading::Scene::Puzzle, -1, -1);
    ASSERT_SOON(player, Loading::state == Loading::State::Hide, 2);
    // Kept to show later that the old place was destroyed, as this Ref then turns false.
    const Ref<Manager> first = Manager::instance;
    EXPECT_EQ(Loading::current, Loading::Scene::Wagon);

    // Of these two requests the wagon is what must be standing at the end. Back is pressed during
    // the change and must not minimize the game.
    Loading::Next(Loading::Scene::Puzzle, -1, -1);
    Loading::Next(Loading::Scene::Wagon, 0, -1);
    player.Back();
    ASSERT_SOON(player, Loading::state == Loading::State::None, 4);
    EXPECT_FALSE(first);
    EXPECT_THAT(Scenes::Loaded(), testing::ElementsAre("wagon_0"));
    EXPECT_EQ(player.host.times_minimized, 0);
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_FALSE(player.Touchables().empty());
  });
}

// A place's furniture is named before the place is built, so that its drawings can be made while the tiles cover it.
TEST_F(SceneChange, ThePiecesOfAPlaceAreForeseen) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    const std::vector<Sprite>& foreseen = LastForesight().sprites;
    // Counts the sprites compared, so that the test cannot pass by finding none.
    int shown = 0;
    for (const Ref<Furniture>& piece : Manager::instance->Owner()->Gather<Furniture>()) {
      for (const Ref<Renderer>& renderer : piece->renderers) {
        const Sprite sprite = renderer.As<SpriteRenderer>()->sprite;
        if (!sprite) continue;
        EXPECT_THAT(foreseen, testing::Contains(sprite)) << sprite.Name();
        ++shown;
      }
    }
    EXPECT_GT(shown, 0);
  });
}

TEST_F(SceneChange, HelpPagesComeBackUntilTheyAreReadToTheEnd) {
  options.settings["HELP_ANIM"] = 1;
  Play([](Player& player) {
    ASSERT_SOON(player, HelpPages::instance, 3);
    // Time alone must not turn the pages or start loading the wagon behind them.
    player.Wait(5);
    EXPECT_THAT(Scenes::Loaded(), testing::ElementsAre("loading"));
    EXPECT_FALSE(player.FindPath("prev_button"));
    player.TapPath("next_button");
    // From the second page Back returns to the first, and only there does it minimize the game.
    player.Back();
    EXPECT_EQ(player.host.times_minimized, 0);
    player.Back();
    EXPECT_EQ(player.host.times_minimized, 1);

    const StoredValues before = player.store.Values();
    player.Away(1);
    EXPECT_NE(player.store.Values(), before) << "the time of leaving is noted";
  });
  // The first play left before the last page, so the pages must appear again.
  Play([](Player& player) {
    ASSERT_SOON(player, HelpPages::instance, 3);
    // Starts at 1 because the first page is already open. Max - 1 taps lead to the last page, the
    // only one with an ok button.
    for (int page = 1; page < HelpPages::Max; ++page) {
      EXPECT_FALSE(player.FindPath("ok_button"));
      player.TapPath("next_button");
    }
    EXPECT_FALSE(player.FindPath("next_button"));
    player.TapPath("ok_button");
    ASSERT_TRUE(WaitForWagon(player));
    EXPECT_EQ(player.GetInt("HELP_ANIM"), 0);
  });
}

TEST_F(SceneChange, APopupThatOpensUnderTheTilesKeepsTheTouches) {
  // The villa has no arrival show that would keep them anyway.
  options.settings.merge(StoredValues{{"MAIN_PLACE", 1}, {"VILLA_REG", 1}});
  Play([](Player& player) {
    ASSERT_SOON(player, Loading::state == Loading::State::Hide, 5);
    // Takes the touches while the tiles are still leaving. The end of loading must not give them
    // back to the place.
    Manager::instance->tm->SetMode(TouchManager::OccupiedMode);
    UIMission::Completed(Manager::instance, {MissionCategory::Store, 0}, {});
    ASSERT_SOON(player, Loading::state == Loading::State::None, 2);
    EXPECT_EQ(Manager::instance->tm->mode, TouchManager::OccupiedMode);
  });
}

}  // namespace
}  // namespace kobalune
