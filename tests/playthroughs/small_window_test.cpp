#include "game/furniture/field_map.h"
#include "game/scene/field.h"
#include "support/careers.h"
#include "support/stand.h"

namespace kobalune {
namespace {

// A rich save's scenes in a small window, drawn live as a window draws them. Each has a second to show what it starts
// with; after that, a frame that leaves out a picture that the frame before it showed is a fault. A picture that shows
// for the first time, such as a dog's new pose, may take a frame or two.
class SmallWindow : public Playthrough, public testing::WithParamInterface<Vec2> {
 protected:
  SmallWindow() {
    options.settings = FinishedSave();
    options.size = GetParam();
    options.live = true;
  }
};

// Watches the scene for a while, and names the first frame that lost a picture.
void ExpectNoPictureLost(Player& player, std::string_view scene, double seconds) {
  SCOPED_TRACE(scene);
  player.Wait(1);
  for (int frame = 0; frame < static_cast<int>(seconds * Time::kFramesPerSecond); ++frame) {
    player.Step();
    ASSERT_EQ(player.LostPictures(), 0) << "in frame " << frame;
  }
}

TEST_P(SmallWindow, NoFrameLosesAPictureThatTheFrameBeforeShowed) {
  Play([](Player& player) {
    ASSERT_TRUE(WaitForWagon(player));
    ExpectNoPictureLost(player, "the wagon", 10);
    OpenKitchen(player);
    ExpectNoPictureLost(player, "the kitchen", 5);
    CloseScreen(player);
    player.Back();
    ExpectNoPictureLost(player, "the wagon again", 5);

    player.TapButton("ButtonMap");
    ASSERT_SOON(player, FieldMap::Current() && FieldMap::Current()->state == Field::State::Running, 2);
    ExpectNoPictureLost(player, "the map", 3);
    player.TapButton("MapSeaside");
    ASSERT_SOON(player, player.Scene() == "wagon_2", 10);
    ASSERT_TRUE(WaitForWagon(player));
    ExpectNoPictureLost(player, "the harbor", 10);
  });
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallWindow, testing::Values(Vec2(180, 320), Vec2(360, 640), Vec2(450, 800)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace kobalune
