// The program itself in a real window, so these need a display.

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "bench/busy_save.h"
#include "bench/measure.h"
#include "platform/system/machine.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

using Pipe = std::unique_ptr<FILE, int (*)(FILE*)>;

bool ReadUntil(FILE* log, std::string_view words) {
  for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), log) != nullptr;) {
    if (std::string_view(line.data()).find(words) != std::string_view::npos) return true;
  }
  return false;
}

std::string Output(const std::string& command) {
  const Pipe pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (std::array<char, 512> part{}; std::fgets(part.data(), part.size(), pipe.get()) != nullptr;)
    output += part.data();
  return output;
}

// The game on the busy save, started and watched until it logs the first frame that shows the title whole. It is
// killed at the end, since only its own time matters here.
class RunningGame {
 public:
  RunningGame()
      : log(popen(fmt::format("echo $$; exec '{}' --verbose --size 750x1334 --data-dir '{}' 2>&1",
                              (Machine::ProgramFolder() / "kobalune").string(), save.options.data_dir)
                      .c_str(),
                  "r"),
            pclose) {
    if (std::fscanf(log.get(), "%d", &pid) != 1 || clock_getcpuclockid(pid, &its_clock) != 0 ||
        !ReadUntil(log.get(), "the first frame with every picture")) {
      throw Fault("the game does not start");
    }
    shown_ms = Milliseconds(CLOCK_MONOTONIC) - start_ms;
    // A full pipe would stop the game as it logs.
    drain = std::jthread([this] {
      for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), log.get()) != nullptr;) {
      }
    });
  }
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;
  ~RunningGame() { kill(pid, SIGKILL); }

  // What a window manager does to a window that the player minimises, to which the game's toolkit listens.
  void Minimise() const {
    const std::string window = Output(fmt::format("xdotool search --sync --pid {} | head -n 1", pid));
    if (window.empty() ||
        std::system(fmt::format("xprop -id {} -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN",
                                window.substr(0, window.find('\n')))
                        .c_str()) != 0) {
      throw Fault("the game's window cannot be minimised");
    }
  }

  double ProcessorMilliseconds() const { return Milliseconds(its_clock); }

  const BusySave save;
  const double start_ms = Milliseconds(CLOCK_MONOTONIC);
  Pipe log;
  double shown_ms = 0;

 private:
  pid_t pid = 0;
  clockid_t its_clock{};
  std::jthread drain;
};

KOBALUNE_MEASURE(Launch) {
  const RunningGame game;
  return {{"wall_ms", game.shown_ms}, {"processor_ms", game.ProcessorMilliseconds()}};
}

// All its threads, some seconds after it has gone to the background.
KOBALUNE_MEASURE(Minimised) {
  constexpr auto kWatched = 5s;
  const RunningGame game;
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
