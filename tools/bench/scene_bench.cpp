// Places of the game in a real window of each size, each against a bare loop in a window of the same size over the
// same seconds, and against an empty window of that size for memory. Each window has a display server of its own, so
// that none covers another or waits for another's server.

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numeric>
#include <thread>

#include "bench/bare_loop.h"
#include "bench/busy_save.h"
#include "bench/measure.h"
#include "bench/running_game.h"
#include "game/scene/date_manager.h"
#include "platform/system/machine.h"
#include "play/own_process.h"
#include "play/player.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

// The places, and the sizes of window, that are measured: every place at every size.
enum class Place { QuietWagon, DogChoice, BusyKitchen, BusyWagon };
constexpr std::pair<const char*, Place> kPlaces[] = {{"QuietWagon", Place::QuietWagon},
                                                     {"DogChoice", Place::DogChoice},
                                                     {"BusyKitchen", Place::BusyKitchen},
                                                     {"BusyWagon", Place::BusyWagon}};
constexpr SDL_Point kSizes[] = {{360, 640}, {750, 1334}, {1080, 1920}, {1440, 2560}};

// The points and rows below are those of this size. The game scales its stage to the window's width, and every
// size measured has the same shape.
constexpr SDL_Point kReference{750, 1334};
// Long enough for the tiles to leave and for the driver to have built its ways of painting.
constexpr auto kSettling = 3s;
constexpr auto kWatched = 10s;
// The rows between the wagon's counter and the top bar, most of which the kitchen covers.
constexpr int kTop = 240;
constexpr int kBottom = 880;

SDL_Point Scaled(SDL_Point at, SDL_Point size) { return {at.x * size.x / kReference.x, at.y * size.x / kReference.x}; }

// The game's display, and this process's own for the bare loop.
struct Displays {
  explicit Displays(SDL_Point size) : game(size), bare(size) { setenv("DISPLAY", bare.Name().c_str(), 1); }

  const DisplayServer game;
  const DisplayServer bare;
};

// What a window with the game's renderer that shows nothing holds, on a display of its own, once it has shown frames
// for a while.
double EmptyWindowMegabytes(SDL_Point size) {
  constexpr auto kShowing = 4s;
  const DisplayServer display(size);
  const Pipe window(popen(fmt::format("echo $$; DISPLAY='{}' exec '{}' {}x{} 2>/dev/null", display.Name(),
                                      (Machine::ProgramFolder() / "kobalune-empty-window").string(), size.x, size.y)
                              .c_str(),
                          "r"),
                    pclose);
  pid_t pid = 0;
  if (!window || std::fscanf(window.get(), "%d", &pid) != 1) throw Fault("the empty window does not open");
  std::this_thread::sleep_for(kShowing);
  const double resident = ResidentMegabytesOf(pid);
  kill(pid, SIGKILL);
  if (resident == 0) throw Fault("the empty window does not open");
  return resident;
}

// Stores the settings that a save starts with in its file, as a player who left a moment ago would have, so that
// the game in the window does not first make up for the days since.
void StoreAsOfNow(SimulationOptions options) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &local);
  options.clock = text.data();
  // The game stores everything as it closes.
  const auto keep = [&options] {
    const Player player(options);
    return true;
  };
  if (!RunInOwnProcess(keep)) throw Fault("the save cannot be kept");
}

TimeZone ZoneAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return DateManager::ZoneAt(local.tm_min, local.tm_sec);
}

// Whether the light stays as it is from a few seconds before `from`, when it may still be fading, until `to`.
bool IsSteadyLight(std::time_t from, std::time_t to) {
  constexpr std::time_t kFading = 5;
  for (std::time_t second = from - kFading; second <= to; ++second) {
    if (ZoneAt(second) != ZoneAt(from)) return false;
  }
  return true;
}

// The light fades at daybreak and nightfall, which neither a scene's cost nor a comparison of its looks should
// include.
void WaitForSteadyLight(std::chrono::seconds span) {
  while (!IsSteadyLight(std::time(nullptr), std::time(nullptr) + span.count())) std::this_thread::sleep_for(1s);
}

// What the machine's processors have been busy with, in all, in milliseconds.
double MachineBusyMilliseconds() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  std::array<double, 8> ticks{};
  stat >> cpu;
  for (double& tick : ticks) stat >> tick;
  constexpr int kIdle = 3;
  constexpr int kWaiting = 4;
  const double ticks_a_second = static_cast<double>(sysconf(_SC_CLK_TCK));
  return 1e3 * (std::accumulate(ticks.begin(), ticks.end(), 0.0) - ticks[kIdle] - ticks[kWaiting]) / ticks_a_second;
}

// The share of the pixels in the rows from `top` to `bottom` that differ clearly between two shots.
double ShareChanged(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, SDL_Point size) {
  constexpr int kClearly = 48;
  const int top = Scaled({0, kTop}, size).y;
  const int bottom = Scaled({0, kBottom}, size).y;
  const auto row = static_cast<size_t>(size.x);
  if (a.size() != b.size() || a.size() < row * bottom) throw Fault("the display cannot be read");
  const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFU); };
  int changed = 0;
  for (size_t pixel = row * top; pixel < row * bottom; ++pixel) {
    int difference = 0;
    for (const int shift : {0, 8, 16}) difference += std::abs(channel(a[pixel], shift) - channel(b[pixel], shift));
    changed += difference > kClearly ? 1 : 0;
  }
  return static_cast<double>(changed) / (size.x * (bottom - top));
}

// The scene once it has come to rest, as it has when two seconds in turn change little more than where the figures
// stand. A place starts with its wagon driving in and opening, which changes as much as the kitchen does, with short
// pauses between its steps.
std::vector<uint32_t> ShotAtRest(const RunningGame& game, SDL_Point size) {
  constexpr double kLittle = 0.2;
  constexpr int kCalmSeconds = 2;
  constexpr int kLongest = 60;
  std::vector<uint32_t> last = game.Shot();
  for (int second = 0, calm = 0; second < kLongest; ++second) {
    std::this_thread::sleep_for(1s);
    std::vector<uint32_t> now = game.Shot();
    calm = ShareChanged(last, now, size) < kLittle ? calm + 1 : 0;
    if (calm == kCalmSeconds) return now;
    last = std::move(now);
  }
  throw Fault("the scene never comes to rest");
}

// The game's processor time as a multiple of the bare loop's over the same seconds, in all and for each frame drawn,
// with the frames that each drew and what the rest of the machine did meanwhile. The game notes its frames once a
// second, so its own count covers nearly the same seconds. Its memory is the most that it held at any second.
Figures AgainstBareLoop(const RunningGame& game, SDL_Point size) {
  const BareLoop bare(size);
  std::this_thread::sleep_for(kSettling);
  WaitForSteadyLight(std::chrono::duration_cast<std::chrono::seconds>(kWatched));
  struct Reading {
    double wall = 0;
    double game = 0;
    double bare = 0;
    double machine = 0;
    double bare_frames = 0;
    FrameTally game_frames;
  };
  const auto read = [&] {
    return Reading{Milliseconds(CLOCK_MONOTONIC),          game.ProcessorMilliseconds(),
                   Milliseconds(CLOCK_PROCESS_CPUTIME_ID), MachineBusyMilliseconds(),
                   static_cast<double>(bare.Presents()),   game.Shown()};
  };
  const Reading start = read();
  double resident = game.ResidentMegabytes();
  for (auto watched = 0s; watched < kWatched; watched += 1s) {
    std::this_thread::sleep_for(1s);
    resident = std::max(resident, game.ResidentMegabytes());
  }
  const Reading end = read();
  const double wall = end.wall - start.wall;
  const double game_ms = end.game - start.game;
  const double bare_ms = end.bare - start.bare;
  const double game_frames = end.game_frames.frames - start.game_frames.frames;
  const double game_frames_a_second = game_frames / (end.game_frames.seconds - start.game_frames.seconds);
  const double bare_frames_a_second = 1e3 * (end.bare_frames - start.bare_frames) / wall;
  return {{"times", game_ms / bare_ms},
          {"times_a_frame", game_ms / game_frames_a_second / (bare_ms / bare_frames_a_second)},
          {"game_cores", game_ms / wall},
          {"bare_cores", bare_ms / wall},
          {"others_cores", (end.machine - start.machine - game_ms - bare_ms) / wall},
          {"game_frames_a_second", game_frames_a_second},
          {"bare_frames_a_second", bare_frames_a_second},
          {"screens_a_frame", (end.game_frames.screens_painted - start.game_frames.screens_painted) / game_frames},
          {"draws_a_frame", (end.game_frames.draws - start.game_frames.draws) / game_frames},
          {"night", ZoneAt(std::time(nullptr)) == TimeZone::Night ? 1 : 0},
          {"game_mb", resident}};
}

// A spot of the wagon's room, where the dogs walk about: each try another, in an order that spreads them.
SDL_Point SpotInWagon(int tries, SDL_Point size) {
  constexpr SDL_Point kCorner{320, 380};
  constexpr int kStep = 40;
  constexpr int kColumns = 7;
  constexpr int kSpots = kColumns * 9;
  constexpr int kStride = 37;
  const int spot = tries * kStride % kSpots;
  return Scaled({kCorner.x + kStep * (spot % kColumns), kCorner.y + kStep * (spot / kColumns)}, size);
}

// The main dog walks about, so the finger tries one spot after another until it brings up the dog's bar, whose
// kitchen button then covers most of the scene with the kitchen. A finger that found another dog, or nothing, meets
// no button there: the finger presses the lower half of the kitchen button, below the buttons of a staff dog's bar.
// A press of that button closes an open kitchen again, so the scene is compared with the wagon as it first was too,
// under the same light.
void OpenKitchen(const RunningGame& game, SDL_Point size) {
  constexpr SDL_Point kKitchenButton{245, 1151};
  constexpr double kCovered = 0.5;
  constexpr auto kLongest = 180s;
  WaitForSteadyLight(kLongest);
  const std::time_t start = std::time(nullptr);
  const std::vector<uint32_t> wagon = ShotAtRest(game, size);
  for (int tries = 0; std::time(nullptr) < start + kLongest.count(); ++tries) {
    game.Click(SpotInWagon(tries, size));
    std::this_thread::sleep_for(400ms);
    const std::vector<uint32_t> before = game.Shot();
    game.Click(Scaled(kKitchenButton, size));
    std::this_thread::sleep_for(1200ms);
    const std::vector<uint32_t> after = game.Shot();
    if (ShareChanged(before, after, size) > kCovered && ShareChanged(wagon, after, size) > kCovered) return;
  }
  throw Fault("the kitchen does not open");
}

// The save of each place: the rich one, with nobody but the main dog at its first wagon for the quiet wagon, and a
// new game for the dog choice, which starts with the seven dogs to choose from walking about.
std::unique_ptr<BusySave> SaveFor(Place place) {
  if (place == Place::DogChoice) return nullptr;
  auto save = std::make_unique<BusySave>(place == Place::QuietWagon ? FirstWagon::MainDogAlone : FirstWagon::Staffed);
  StoreAsOfNow(save->options);
  return save;
}

// A wagon is measured once it has driven in and come to rest.
void GoTo(Place place, const RunningGame& game, SDL_Point size) {
  if (place == Place::BusyKitchen) return OpenKitchen(game, size);
  if (place != Place::DogChoice) ShotAtRest(game, size);
}

Figures Measure(Place place, SDL_Point size) {
  const double empty = EmptyWindowMegabytes(size);
  const Displays displays(size);
  const TempFolder new_game;
  const std::unique_ptr<BusySave> save = SaveFor(place);
  const RunningGame game(save ? save->options.data_dir : new_game.path.string(), size, displays.game.Name());
  GoTo(place, game, size);
  Figures figures = AgainstBareLoop(game, size);
  figures["empty_window_mb"] = empty;
  figures["above_empty_mb"] = figures["game_mb"] - empty;
  return figures;
}

// Each as Place/WxH.
const bool registered = [] {
  for (const auto& [name, measured] : kPlaces) {
    const Place place = measured;
    for (const SDL_Point size : kSizes) {
      const auto measure = [place, size](benchmark::State& state) {
        MeasureApart(state, [place, size] { return Measure(place, size); });
      };
      benchmark::RegisterBenchmark(fmt::format("{}/{}x{}", name, size.x, size.y).c_str(), measure)
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace kobalune
