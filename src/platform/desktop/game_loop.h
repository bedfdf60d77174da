#pragma once

#include "engine/world.h"
#include "platform/desktop/step_timer.h"
#include "platform/desktop/window.h"

namespace kobalune {

// The wall clock as it read when the loop last looked. After the machine has slept, the game can so be sent to the
// background at the time when the sleep began.
class HeldClock final : public WallClock {
 public:
  explicit HeldClock(const WallClock& running) : source(running), ticks(running.Ticks()) {}

  int64_t Ticks() const override { return ticks; }
  void CatchUp() { ticks = source.Ticks(); }

 private:
  const WallClock& source;
  int64_t ticks;
};

// Runs a world in a window, in real time.
class GameLoop {
 public:
  GameLoop(World& running, Window& shown_in, HeldClock& held) : world(running), window(shown_in), clock(held) {}

  // Returns when the game has been closed and saved.
  void Run();

 private:
  using Steady = std::chrono::steady_clock;

  void Handle(const WindowEvent& event);
  void Resume();
  void NoticeMachineSleep();
  void PlayFrame();
  void NoteFrame(Steady::time_point now);

  World& world;
  Window& window;
  HeldClock& clock;
  StepTimer timer;
  Steady::time_point last_frame = Steady::now();
  StepTimer::Duration slept{};
  bool shown_whole = false;
  // The frames drawn since the last note, and what had been painted, drawn and lost by then.
  int frames_noted = 0;
  Steady::time_point noted_at = Steady::now();
  double screens_noted = 0;
  long draws_noted = 0;
  long lost_noted = 0;
};

}  // namespace kobalune
