/*
 * Puts a scroller into a running game and drags it to both ends of a list that is longer than its
 * supply of row objects, to see that the rows are reused and the list comes to rest at its top.
 */
#include "game/ui/scroller.h"
#include "game/scene/touch_event.h"
#include "game/scene/touch_manager.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"
#include "support/place.h"
#include "support/playthrough.h"

namespace kobalune {
namespace {

using ScrollerTest = Playthrough;

// The mission list's scroller, with only six of its row objects, shows a longer model of short rows.
TEST_F(ScrollerTest, RecyclesRowsBothWaysAndSpringsBack) {
  options.settings = TutorialDoneSave();
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    Manager::instance->tm->SetMode(TouchManager::Ignore);
    const auto scroller =
        Template::Find("Prefab/UI/UIMission").Instantiate(UI::instance->Owner())->Get<Scroller>("card/scroller");
    scroller->Init(List<int>(6, 1), "category_", "item_");
    ScrollData model;
    // The rows stand half a unit apart going down, from 0 to -6.5 for the last.
    for (int row = 0; row < 14; ++row) model.groups.push_back({-0.5F * static_cast<float>(row), {{row, 0}}});
    scroller->SetContents(model);
    scroller->SetEnabled(true);
    const auto flick = [&](float from, float to) {
      for (int times = 0; times < 6; ++times) player.Drag(Vec2(375, from), Vec2(375, to));
      // Leaves time for the list to settle after the last drag before it is looked at.
      player.Wait(0.3);
    };

    flick(1050, 350);
    // Six objects serve fourteen rows, so at the lower end they hold the ids 8 to 13.
    EXPECT_EQ(scroller->GetContents().front()->id, 8);
    EXPECT_EQ(scroller->GetContents().back()->id, 13);
    flick(350, 1050);
    EXPECT_EQ(scroller->GetContents().front()->id, 0);
    EXPECT_FLOAT_EQ(scroller->Owner()->Child("root")->position.y, scroller->point_top);
  });
}

}  // namespace

}  // namespace kobalune
