#pragma once

#include <sys/types.h>

#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/display_server.h"

namespace kobalune {

// What the game's log has told of the frames that it has drawn, in all.
struct FrameTally {
  double frames = 0;
  double seconds = 0;
  double screens_painted = 0;
  double draws = 0;
};

// The program itself in a real window, started and watched until it logs the first frame that shows every picture.
// It is killed at the end, since only its own time matters here.
class RunningGame {
 public:
  // On the save in the folder, on the display of that name, or else on the one that this process uses.
  RunningGame(const std::string& data_dir, SDL_Point size, const std::string& name = {});
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;
  ~RunningGame();

  // What a window manager does to a window that the player minimises, to which the game's toolkit listens.
  void Minimise() const;
  // The left button, pressed and let go at a pixel of a window that fills its display.
  void Click(SDL_Point at) const;
  // The display's pixels as 0xRRGGBB, row by row from the top.
  std::vector<uint32_t> Shot() const;

  // All its threads.
  double ProcessorMilliseconds() const;
  double ResidentMegabytes() const;
  FrameTally Shown() const;

  const double start_ms;
  double shown_ms = 0;

 private:
  // Runs a command on the game's display, and gives what it printed.
  std::string Output(const std::string& command) const;
  void Note(const char* line);

  std::string display_name;
  // The same as a setting for the commands that run there.
  std::string on_display;
  Pipe log;
  pid_t pid = 0;
  clockid_t its_clock{};
  mutable std::mutex noting;
  FrameTally shown;
  std::jthread drain;
};

}  // namespace kobalune
