/*
 * Starts the game through a shell and follows it by its log, which arrives through a pipe together
 * with its errors. The constructor reads that log up to the first full frame; from then on a
 * thread reads it and adds up the frame notes, which Shown copies under the same lock. Clicks and
 * window changes go through command line tools on the game's display.
 */
#include "bench/running_game.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "bench/measure.h"
#include "engine/core/fault.h"
#include "platform/system/machine.h"

namespace kobalune {
namespace {

bool ReadUntil(FILE* log, std::string_view words) {
  for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), log) != nullptr;) {
    if (std::string_view(line.data()).find(words) != std::string_view::npos) return true;
  }
  return false;
}

// Ends in a space so that it can stand right before a command; when empty, the command inherits
// this process's display.
std::string OnDisplay(const std::string& display) {
  return display.empty() ? std::string() : fmt::format("DISPLAY='{}' ", display);
}

}  // namespace

// Members are set up in the order of their declaration: the clock is read before the game starts,
// and on_display is ready before the command that uses it.
RunningGame::RunningGame(const std::string& data_dir, SDL_Point size, const std::string& name)
    : start_ms(Milliseconds(CLOCK_MONOTONIC)),
      display_name(name),
      on_display(OnDisplay(name)),
      log(popen(fmt::format("echo $$; {}exec '{}' --verbose --size {}x{} --data-dir '{}' 2>&1", on_display,
                            (Machine::ProgramFolder() / "kobalune").string(), size.x, size.y, data_dir)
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
    // Begun only after ReadUntil is done, so the log has one reader at a time. The loop ends when
    // the pipe does.
    for (std::array<char, 512> line{}; std::fgets(line.data(), line.size(), log.get()) != nullptr;) Note(line.data());
  });
}

// Killing the game ends its log, which lets the drain thread finish. That thread is declared last
// and so is joined first, before the pipe it reads is closed.
RunningGame::~RunningGame() { kill(pid, SIGKILL); }

void RunningGame::Minimise() const {
  const std::string window = Output(fmt::format("xdotool search --sync --pid {} | head -n 1", pid));
  // The window's number ends in a newline, which would split the shell command, so it is cut off.
  if (window.empty() ||
      std::system(fmt::format("{}xprop -id {} -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN", on_display,
                              window.substr(0, window.find('\n')))
                      .c_str()) != 0) {
    throw Fault("the game's window cannot be minimised");
  }
}

void RunningGame::Click(SDL_Point at) const {
  const std::string click =
      fmt::format("{}xdotool mousemove {} {} mousedown 1 sleep 0.05 mouseup 1", on_display, at.x, at.y);
  if (std::system(click.c_str()) != 0) throw Fault("the pointer cannot be moved");
}

std::vector<uint32_t> RunningGame::Shot() const { return ReadDisplay(display_name); }

double RunningGame::ProcessorMilliseconds() const { return Milliseconds(its_clock); }

double RunningGame::ResidentMegabytes() const { return ResidentMegabytesOf(pid); }

FrameTally RunningGame::Shown() const {
  const std::scoped_lock lock(noting);
  return shown;
}

// The game notes its frames once a second when it is verbose.
void RunningGame::Note(const char* line) {
  FrameTally note;
  double screens_a_frame = 0;
  double draws_a_frame = 0;
  // Other lines of the log do not match and are passed over.
  if (std::sscanf(line, "info: %lf frames drawn in %lf s, each painting %lf screens in %lf draws", &note.frames,
                  &note.seconds, &screens_a_frame, &draws_a_frame) != 4) {
    return;
  }
  const std::scoped_lock lock(noting);
  shown.frames += note.frames;
  shown.seconds += note.seconds;
  // The log gives averages for each frame, so they are weighted: 60 frames of 0.5 screens add 30.
  shown.screens_painted += note.frames * screens_a_frame;
  shown.draws += note.frames * draws_a_frame;
}

std::string RunningGame::Output(const std::string& command) const {
  const Pipe pipe(popen((on_display + command).c_str(), "r"), pclose);
  std::string output;
  for (std::array<char, 512> part{}; std::fgets(part.data(), part.size(), pipe.get()) != nullptr;)
    output += part.data();
  return output;
}

}  // namespace kobalune
