/*
 * Checks the timer that turns frame times into steps, then runs a real window and loop on events
 * that the test pushes itself. Witness keeps that run going: each thing that reaches it sets off
 * the next, from press to focus loss, minimising, restoring and at last the signal that ends the
 * loop. A link that fails to arrive would stop the chain.
 */
#include "platform/desktop/game_loop.h"

#include <csignal>

#include "play/own_process.h"
#include "support/world_test.h"

namespace kobalune {
namespace {

using namespace std::chrono_literals;

TEST(StepTimer, KeepsThePaceAndForgivesAStall) {
  StepTimer timer;
  int steps = 0;
  // Sixty frames make 1.00002 seconds and give 80 steps, so a step lasts 12.5 milliseconds.
  for (int frame = 0; frame < 60; ++frame) steps += timer.Advance(16'667us);
  EXPECT_EQ(steps, 80);
  EXPECT_EQ(timer.Advance(1h), StepTimer::kMostStepsAtOnce);
  // The rest of the hour is forgotten and not owed, or this millisecond would bring more steps.
  EXPECT_EQ(timer.Advance(1ms), 0);
}

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
  SDL_PushEvent(&event);
}

void PushPress(int x, int y) {
  SDL_Event event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
  SDL_PushEvent(&event);
}

// Notes what reaches the game, and answers each thing with the next that a player does to the window.
class Witness final : public Component {
 public:
  void OnStart() override { PushPress(260, 100); }

  void Update() override {
    const Pointer& pointer = Input::GetPointer();
    if (pointer.phase == Pointer::Phase::Began) {
      seen += fmt::format("down at {} {} of {}, ", pointer.position.x, pointer.position.y, Screen::Size().x);
      // No button release is ever pushed: losing the focus has to end the press.
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    } else if (pointer.phase == Pointer::Phase::Ended) {
      seen += "up, ";
      PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    }
  }

  void OnAppPause(bool paused) override {
    seen += paused ? "away, " : "back, ";
    if (paused) return PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    std::raise(SIGTERM);
  }

  void OnAppQuit() override { seen += "closed"; }

  std::string seen;
};

// In a process of its own, because a window takes over the signals.
TEST(GameLoop, HandsTheWindowsEventsToTheGameAndClosesOnASignal) {
  EXPECT_TRUE(RunInOwnProcess([] {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Simulation simulation;
    Window window(Vec2(800, 400));
    HeldClock clock(simulation.clock);
    const Ref<Witness> witness = Object::Create("Witness")->Add<Witness>();
    GameLoop(simulation.world, window, clock).Run();
    // The game is 300 wide in the middle of a window of 800, which leaves 250 at each side, so 260
    // becomes 10. Heights count from the bottom, so 100 becomes 400 - 100 = 300.
    EXPECT_EQ(witness->seen, "down at 10 300 of 300, up, away, back, closed");
    return !testing::Test::HasFailure();
  }));
}

}  // namespace
}  // namespace kobalune
