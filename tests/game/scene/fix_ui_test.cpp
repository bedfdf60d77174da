/*
 * Checks that registered objects are scaled and moved when the screen size changes, with one
 * report for each change.
 */
#include "game/scene/fix_ui.h"

#include "support/world_test.h"

namespace kobalune {
namespace {

using FixUITest = WorldTest;

TEST_F(FixUITest, FollowsTheScreenAndReportsEachChangeOnce) {
  const Ref<Object> stage = Object::Create("stage");
  const Ref<Object> corner = Object::Create("corner", stage);
  const Ref<Object> forgotten = Object::Create("forgotten");
  const Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
  stage->Add<FixUI>()->Init();
  FixUI::AddFixScale(stage);
  FixUI::AddFixScale(forgotten);
  FixUI::AddFixPos({.posx = 1, .obj = corner, .target = camera});
  int reports = 0;
  FixUI::AddCallbacks({stage, [&reports](Vec2) { ++reports; }});
  // A registered object may disappear; later changes of the screen have to pass over it.
  forgotten->DestroyNow();

  // The scale is the screen's aspect divided by that of 750 by 1334, at most 1: 0.45 / 0.5622 =
  // 0.8004. The edge is the aspect times 1.6675, and the scale of the parent must not shift it.
  const std::tuple<Vec2, float, float> cases[] = {
      {{750, 1334}, 1, 0.9375F}, {{1080, 2400}, 0.8004F, 0.7504F}, {{1536, 2048}, 1, 1.2506F}};
  for (const auto& [screen, scale, right_edge] : cases) {
    world.screen_size = screen;
    Step(3);
    EXPECT_NEAR(stage->scale.x, scale, 1e-4F);
    EXPECT_NEAR(corner->WorldPosition().x, right_edge, 1e-4F);
  }
  EXPECT_EQ(reports, 3);
}

}  // namespace
}  // namespace kobalune
