// The program itself in a real window, so these need a display.

#include <thread>

#include "bench/busy_save.h"
#include "bench/measure.h"
#include "bench/running_game.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

constexpr SDL_Point kSize{750, 1334};

KOBALUNE_MEASURE(Launch) {
  const BusySave save;
  const RunningGame game(save.options.data_dir, kSize);
  return {{"wall_ms", game.shown_ms}, {"processor_ms", game.ProcessorMilliseconds()}};
}

// All its threads, some seconds after it has gone to the background.
KOBALUNE_MEASURE(Minimised) {
  constexpr auto kWatched = 5s;
  const BusySave save;
  const RunningGame game(save.options.data_dir, kSize);
  std::this_thread::sleep_for(5s);
  game.Minimise();
  std::this_thread::sleep_for(2s);
  const double before = game.ProcessorMilliseconds();
  std::this_thread::sleep_for(kWatched);
  const double busy = game.ProcessorMilliseconds() - before;
  return {{"percent_of_a_core", 100 * busy / std::chrono::duration<double, std::milli>(kWatched).count()}};
}

}  // namespace
}  // namespace kobalune
