// The real game on its busiest scene.

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "bench/busy_save.h"
#include "bench/measure.h"
#include "bench/viewer.h"
#include "game/scene/loading.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/ui.h"
#include "support/staff.h"

namespace kobalune {
namespace {

constexpr int kPlaces = Area::MAX + 1;

// The game on the busy save, at its first wagon.
struct BusyGame {
  BusyGame() { Arrive(); }

  void Arrive() {
    if (!WaitForWagon(player)) throw Fault("the place never came up");
  }

  BusySave save;
  Player player{save.options};
};

// The areas in turn, then the villa.
void LeaveFor(int place) {
  const bool villa = place == Area::MAX;
  Loading::Next(villa ? Loading::Scene::Villa : Loading::Scene::Wagon, villa ? -1 : place, -1);
}

// Watches until the tiles have left, and gives the longest frame: the one that builds and first draws the scene.
double WatchSceneChange(Viewer& viewer) {
  double longest = 0;
  while (Loading::state != Loading::State::None) longest = std::max(longest, viewer.Frame());
  return longest;
}

// What the player waits for: the time from the moment the tiles cover the screen until a frame shows all of the new
// scene. Frames follow the clock, one step each, as in a window, so that the raster threads get the time that they
// would get there.
double WatchSceneWait(Viewer& viewer) {
  using State = Loading::State;
  using Steady = std::chrono::steady_clock;
  constexpr auto kStep = std::chrono::duration<double>(1.0 / Time::kFramesPerSecond);
  constexpr double kLongest = 10'000;
  std::optional<double> covered;
  for (double now = Milliseconds(CLOCK_MONOTONIC); !covered || now - *covered < kLongest;
       now = Milliseconds(CLOCK_MONOTONIC)) {
    const Steady::time_point due = Steady::now() + std::chrono::duration_cast<Steady::duration>(kStep);
    if (!covered && Loading::state != State::TimeLag && Loading::state != State::Show) covered = now;
    viewer.Frame();
    const bool arrived = Loading::state == State::Hide || Loading::state == State::None;
    if (covered && arrived && viewer.ShowedAll()) {
      const double waited = Milliseconds(CLOCK_MONOTONIC) - *covered;
      while (Loading::state != State::None) viewer.Frame();
      return waited;
    }
    std::this_thread::sleep_until(due);
  }
  throw Fault("the new scene never showed whole");
}

void TapMainDog(Player& player, Viewer& viewer) {
  for (int tries = 0; tries < 50 && UI::CurrentUIBottomContents() != BottomType::MainStatus; ++tries) {
    const std::optional<Vec2> point = player.Reach(Manager::instance->main_dog->Owner());
    point ? viewer.Tap(*point) : viewer.Watch(0.5);
  }
}

KOBALUNE_MEASURE(BusyStep) {
  constexpr int kSteps = 20 * Time::kFramesPerSecond;
  BusyGame game;
  OpenKitchen(game.player);
  return {{"mean_ms", MillisecondsFor([&] { game.player.Step(kSteps); }) / kSteps}};
}

KOBALUNE_MEASURE(BusyDrawing) {
  BusyGame game;
  OpenKitchen(game.player);
  return CompareDrawing();
}

// The worst frame at the wagon, and while the kitchen is opened for the first time, and the pictures that frames left
// out meanwhile.
KOBALUNE_MEASURE(BusyFrames) {
  const BusySave save;
  Player player(save.options);
  const HiddenWindow window(player.window_size);
  Viewer viewer(player, window.Renderer());
  Figures figures{{"first_scene_ms", WatchSceneChange(viewer)}};
  viewer.Watch(3);
  figures["wagon_ms"] = viewer.TakeWorstFrame();
  TapMainDog(player, viewer);
  viewer.Press("Kitchen");
  viewer.Watch(2);
  viewer.Back();
  figures["kitchen_ms"] = viewer.TakeWorstFrame();
  figures["missed_pictures"] = viewer.Missed();
  return figures;
}

// Each place for the first time, with nothing read or drawn yet.
KOBALUNE_MEASURE(SceneLoad) {
  const BusySave save;
  Player player(save.options);
  const HiddenWindow window(player.window_size);
  Viewer viewer(player, window.Renderer());
  Figures figures;
  for (int place = 0; place < kPlaces; ++place) {
    if (place > 0) LeaveFor(place);
    const double waited = WatchSceneWait(viewer);
    figures[player.Scene() + "_ms"] = waited;
  }
  return figures;
}

// What the game does about an hour's absence.
KOBALUNE_MEASURE(Replay) {
  constexpr int kRounds = 300;
  const BusyGame game;
  Data::instance->main_area = Area::NONE;
  return {{"ms", MillisecondsFor([] {
             for (int round = 0; round < kRounds; ++round) {
               CustomerManager::CheckCustomerReg();
               ParttimeManager::CrepeMonitoring();
               ParttimeManager::CheckParttimerReg();
             }
           })}};
}

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(values.size() / 2));
  return values[values.size() / 2];
}

// Eight hours with 200 changes of scene, and a frame drawn every few seconds. Growth counts from the end of the first
// two hours, by when every place has been seen by day and by night: the highest resident size of each later quarter
// of the run against that of the first, each counting every moment of its quarter, so that each sees its large
// drawings and scene changes at their fullest. The same at the frames alone follows how much happens to be held at
// the moments of the frames, and so is a matter of chance that favours the longer part. The settled growth compares
// the middle of the second two hours with that of the last two, and so shows a slow rise apart from those moments. The
// pictures that the frames left out, not ready yet, tell what keeping less costs.
KOBALUNE_MEASURE(Memory) {
  constexpr int kSceneChanges = 200;
  constexpr int kVisits = kSceneChanges + 1;
  constexpr int kQuarters = 4;
  constexpr int kQuarter = kVisits / kQuarters;
  constexpr int kLooksAVisit = 6;
  constexpr double kSecondsBetweenLooks = 8.0 * 3600 / kVisits / kLooksAVisit;
  const BusySave save;
  const HiddenWindow window(save.options.size);
  SDL_RenderClear(window.Renderer());
  SDL_RenderPresent(window.Renderer());
  const double empty = ResidentMegabytes();

  ResetPeakResident();
  Player player(save.options);
  Viewer viewer(player, window.Renderer());
  std::array<double, kQuarters> most{};
  std::array<double, kQuarters> most_look{};
  size_t most_pictures = 0;
  std::vector<double> second_quarter;
  std::vector<double> last_quarter;
  const auto quarter_of = [](int visit) { return std::min(visit / kQuarter, kQuarters - 1); };
  for (int visit = 0; visit < kVisits; ++visit) {
    const int quarter = quarter_of(visit);
    if (visit > 0) LeaveFor(visit % kPlaces);
    for (int look = 0; look < kLooksAVisit; ++look) {
      player.Wait(kSecondsBetweenLooks);
      viewer.Draw();
      const double resident = ResidentMegabytes();
      most_look[quarter] = std::max(most_look[quarter], resident);
      most_pictures = std::max(most_pictures, viewer.Pictures().HeldBytes());
      if (quarter == 1) second_quarter.push_back(resident);
      if (visit >= kVisits - kQuarter) last_quarter.push_back(resident);
    }
    if (visit == kVisits - 1 || quarter_of(visit + 1) != quarter) {
      most[quarter] = PeakResidentMegabytes();
      ResetPeakResident();
    }
  }
  const auto later = [](const std::array<double, kQuarters>& quarters) {
    return *std::max_element(quarters.begin() + 1, quarters.end());
  };
  Figures figures{{"empty_window_mb", empty},
                  {"above_mb", std::ranges::max(most_look) - empty},
                  {"highest_above_mb", std::ranges::max(most) - empty},
                  {"growth_mb", later(most) - most[0]},
                  {"look_growth_mb", std::max(later(most_look) - most_look[0], 0.0)},
                  {"settled_growth_mb", Median(last_quarter) - Median(second_quarter)},
                  {"pictures_mb", static_cast<double>(most_pictures) / (1 << 20)},
                  {"missed_pictures", viewer.Missed()}};
  for (int quarter = 1; quarter < kQuarters; ++quarter) {
    figures["growth_" + std::to_string(quarter + 1) + "_mb"] = most[quarter] - most[0];
  }
  return figures;
}

}  // namespace
}  // namespace kobalune
