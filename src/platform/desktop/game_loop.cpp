#include "platform/desktop/game_loop.h"

#include <ctime>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/graphics/picture_cache.h"
#include "platform/graphics/quad_batch.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

// How long the machine has been suspended since it started: one of these clocks goes on meanwhile, the other stands.
StepTimer::Duration TimeSuspended() {
  const auto read = [](clockid_t id) {
    timespec time{};
    clock_gettime(id, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
  };
  return read(CLOCK_BOOTTIME) - read(CLOCK_MONOTONIC);
}

}  // namespace

void GameLoop::Run() {
  slept = TimeSuspended();
  while (!world.quit_requested) {
    NoticeMachineSleep();
    if (world.IsPaused()) {
      window.Wait();
    } else {
      PlayFrame();
    }
    while (const std::optional<WindowEvent> event = window.Poll()) Handle(*event);
  }
  world.Quit();
}

void GameLoop::Handle(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEvent::Kind::PointerDown:
      return world.PointerDown(event.point);
    case WindowEvent::Kind::PointerMove:
      return world.PointerMove(event.point);
    case WindowEvent::Kind::PointerUp:
      return world.PointerUp();
    case WindowEvent::Kind::Back:
      return world.PressBack();
    case WindowEvent::Kind::Minimized:
      return world.SetPaused(true);
    case WindowEvent::Kind::Restored:
      return Resume();
    case WindowEvent::Kind::Quit:
      return RequestQuit();
  }
}

void GameLoop::Resume() {
  if (!world.IsPaused()) return;
  clock.CatchUp();
  last_frame = Steady::now();
  world.SetPaused(false);
}

void GameLoop::NoticeMachineSleep() {
  const StepTimer::Duration before = std::exchange(slept, TimeSuspended());
  if (slept - before < 1s || world.IsPaused()) return;
  world.SetPaused(true);
  Resume();
}

// Nothing changes between steps, so a frame without one is not drawn.
void GameLoop::PlayFrame() {
  clock.CatchUp();
  world.screen_size = window.StageSize();
  const Steady::time_point now = Steady::now();
  const int steps = timer.Advance(now - std::exchange(last_frame, now));
  if (steps == 0) return std::this_thread::sleep_for(timer.UntilNextStep());
  for (int step = 0; step < steps && !world.quit_requested; ++step) world.Step();
  bool whole = false;
  Guarded([&] { whole = window.Redraw(); }, [] { return "drawing"; });
  if (Time::Frame() == steps) Log::Info("the first frame is on screen");
  if (whole && !std::exchange(shown_whole, true)) Log::Info("the first frame with every picture is on screen");
  NoteFrame(now);
}

// Once a second: how many frames were drawn, how much each painted and in how many draws, which is what drawing costs
// a machine without a graphics card, and how many pictures that a frame showed the next left out.
void GameLoop::NoteFrame(Steady::time_point now) {
  ++frames_noted;
  const std::chrono::duration<double> since = now - noted_at;
  if (since < 1s) return;
  const double screens = QuadBatch::PaintedScreens();
  const long draws = QuadBatch::Draws();
  const long lost = PictureCache::LostSoFar();
  Log::Info(fmt::format("{} frames drawn in {:.3f} s, each painting {:.2f} screens in {:.1f} draws; {} pictures lost",
                        frames_noted, since.count(), (screens - std::exchange(screens_noted, screens)) / frames_noted,
                        static_cast<double>(draws - std::exchange(draws_noted, draws)) / frames_noted,
                        lost - std::exchange(lost_noted, lost)));
  frames_noted = 0;
  noted_at = now;
}

}  // namespace kobalune
