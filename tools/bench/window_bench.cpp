// The game in a real window, so these need a display.

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "bench/busy_save.h"
#include "bench/measure.h"
#include "platform/audio/openal_speaker.h"
#include "platform/desktop/game_loop.h"
#include "platform/system/machine.h"
#include "play/player.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

bool ReadUntil(FILE* log, std::string_view words) {
  for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), log) != nullptr;) {
    if (std::string_view(line.data()).find(words) != std::string_view::npos) return true;
  }
  return false;
}

// The program itself, from its start until it logs its first frame.
KOBALUNE_MEASURE(Launch) {
  const BusySave save;
  const std::string command = fmt::format("echo $$; exec '{}' --verbose --size 750x1334 --data-dir '{}' 2>&1",
                                          (Machine::ProgramFolder() / "kobalune").string(), save.options.data_dir);
  const double start = Milliseconds(CLOCK_MONOTONIC);
  const std::unique_ptr<FILE, int (*)(FILE*)> log(popen(command.c_str(), "r"), pclose);
  pid_t game = 0;
  clockid_t its_clock{};
  if (std::fscanf(log.get(), "%d", &game) != 1 || clock_getcpuclockid(game, &its_clock) != 0 ||
      !ReadUntil(log.get(), "the first frame")) {
    throw Fault("the game does not start");
  }
  Figures figures{{"wall_ms", Milliseconds(CLOCK_MONOTONIC) - start}, {"processor_ms", Milliseconds(its_clock)}};
  kill(game, SIGKILL);
  return figures;
}

KOBALUNE_MEASURE(Minimised) {
  constexpr auto kWatched = 5000ms;
  BusySave save;
  Window window(save.options.size);
  const std::unique_ptr<Speaker> speaker = OpenAlSpeaker::OpenOrSilent();
  save.options.speaker = speaker.get();
  Player player(save.options);
  player.Wait(5);

  double busy = 0;
  const std::jthread desktop([&] {
    std::this_thread::sleep_for(1s);
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(2s);
    busy = MillisecondsFor([&] { std::this_thread::sleep_for(kWatched); }, CLOCK_PROCESS_CPUTIME_ID);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  });
  HeldClock clock(player.clock);
  GameLoop(player.world, window, clock).Run();
  return {{"percent_of_a_core", 100 * busy / kWatched.count()}};
}

}  // namespace
}  // namespace kobalune
