#include "game/furniture/field_map.h"
#include "game/scene/field.h"
#include "support/careers.h"
#include "support/stand.h"

namespace kobalune {
namespace {

// A window's sizes through a tour: the one that it opens at, and those that it is given in turn, each in the middle of
// a leg of the tour, from the first leg on.
struct Sizes {
  Vec2 first;
  std::vector<Vec2> later;
  std::string name;
};

void PrintTo(const Sizes& sizes, std::ostream* out) { *out << sizes.name; }

// A rich save's scenes drawn live as a window draws them, from the smallest window to a large screen's, and in a
// window that changes its size. Each scene has a second to show what it starts with; after that, a frame that leaves
// out a picture that the frame before it showed is a fault, even in the first frame at a new size. A picture that
// shows for the first time, such as a dog's new pose, may take a frame or two.
class WindowSizes : public Playthrough, public testing::WithParamInterface<Sizes> {
 protected:
  WindowSizes() {
    options.settings = FinishedSave();
    options.size = GetParam().first;
    options.live = true;
  }
};

// Watches the frames for a while, and names the first that lost a picture.
void ExpectNoPictureLost(Player& player, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * Time::kFramesPerSecond); ++frame) {
    player.Step();
    ASSERT_EQ(player.LostPictures(), 0) << "in frame " << frame << " at " << player.window_size.x << "x"
                                        << player.window_size.y;
  }
}

// Goes somewhere, and fails the test if it cannot.
struct Leg {
  const char* scene;
  double seconds;
  void (*go)(Player& player);
};

constexpr Leg kTour[] = {
    {"the wagon", 10, [](Player& player) { ASSERT_TRUE(WaitForWagon(player)); }},
    {"the kitchen", 5, [](Player& player) { OpenKitchen(player); }},
    {"the wagon again", 5,
     [](Player& player) {
       CloseScreen(player);
       player.Back();
     }},
    {"the map", 3,
     [](Player& player) {
       player.TapButton("ButtonMap");
       ASSERT_SOON(player, FieldMap::Current() && FieldMap::Current()->state == Field::State::Running, 2);
     }},
    {"the harbor", 10,
     [](Player& player) {
       player.TapButton("MapSeaside");
       ASSERT_SOON(player, player.Scene() == "wagon_2", 10);
       ASSERT_TRUE(WaitForWagon(player));
     }},
};

TEST_P(WindowSizes, NoFrameLosesAPictureThatTheFrameBeforeShowed) {
  const std::vector<Vec2>& later = GetParam().later;
  Play([&](Player& player) {
    for (size_t leg = 0; leg < std::size(kTour); ++leg) {
      const Leg& each = kTour[leg];
      SCOPED_TRACE(each.scene);
      each.go(player);
      if (HasFatalFailure()) return;
      player.Wait(1);
      const bool resized = leg < later.size();
      if (resized) {
        ExpectNoPictureLost(player, each.seconds / 2);
        if (HasFatalFailure()) return;
        player.Resize(later[leg]);
      }
      ExpectNoPictureLost(player, resized ? each.seconds / 2 : each.seconds);
      if (HasFatalFailure()) return;
    }
  });
}

Sizes Fixed(Vec2 size) { return {size, {}, fmt::format("{}x{}", size.x, size.y)}; }

// The smallest window, a phone's sizes, a large phone's and a large screen's, which draws each picture at nearly three
// times the width of a window 750 pixels wide. A window that goes from small to the largest and back, and then on to
// the smallest.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowSizes,
    testing::Values(Fixed({180, 320}), Fixed({360, 640}), Fixed({450, 800}), Fixed({1080, 1920}), Fixed({2160, 3840}),
                    Sizes{{360, 640}, {{2160, 3840}, {360, 640}, {1080, 1920}, {180, 320}}, "Resized"}),
    [](const auto& sizes) { return sizes.param.name; });

}  // namespace
}  // namespace kobalune
