/*
 * Plays the tutorial by looking at the screen again before each step and doing what it asks for,
 * until a condition holds or the tries run out.
 */
#include "support/pupil.h"
#include "game/data/data.h"
#include "game/ui/finger.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

constexpr double kPatience = 0.25;
// With a quarter of a second's wait after each try, this allows at least 200 seconds of play.
constexpr int kTries = 800;
// A screen on which nothing points anywhere for this long is left with the back key.
constexpr int kTriesBeforeLeaving = 60;

// The pixel that shows a point of the space that the finger moves in.
Vec2 PixelUnder(Ref<Finger> finger, Vec2 point) {
  const Vec2 from_bottom = UI::GetUICamera()->WorldToScreen(finger->Owner()->Parent()->ToWorld(point));
  return {from_bottom.x, Screen::Size().y - from_bottom.y};
}

template <class Done>
bool FollowUntil(Player& player, Done done) {
  for (int tries = 0, idle = 0; tries < kTries && !done(); ++tries) {
    // Counts only tries in a row with a field open and neither finger nor mission popup. From the
    // 61st on, each such try presses back, until something resets the count.
    idle = Finger::instance || UIMission::IsOpen() || !UI::GetField() ? 0 : idle + 1;
    if (idle > kTriesBeforeLeaving) player.Back();
    FollowTheFinger(player);
  }
  // Asks once more, since the last try may have done it.
  return done();
}

}  // namespace

void FollowTheFinger(Player& player) {
  const Ref<Finger> finger = Finger::instance;
  if (player.Scene() == "loading") {
    // Prefers "ok_button" where the help page shows it.
    const auto turn = player.FindButton("Help", player.FindButton("Help", "ok_button") ? "ok_button" : "next_button");
    if (turn) player.Tap(turn->point);
  } else if (UIMission::IsOpen()) {
    const auto close = player.FindButton("CloseMission");
    player.Tap(close ? close->point : Screen::Size() / 2);
  } else if (const auto close = player.FindButton("CloseStats")) {
    player.Tap(close->point);
  } else if (finger && finger->target) {
    // A finger with a target shows a drag; one without shows a tap.
    player.Drag(PixelUnder(finger, finger->default_pos), PixelUnder(finger, *finger->target));
  } else if (finger) {
    player.Tap(PixelUnder(finger, finger->default_pos));
  }
  player.Wait(kPatience);
}

bool Learn(Player& player, MissionSet lesson) {
  return FollowUntil(player, [lesson] { return Tutorial::IsAchieved(lesson); });
}

bool FinishTutorial(Player& player) {
  return FollowUntil(player, [&player] { return player.GetInt("TAP_DOG") == 1; });
}

}  // namespace kobalune
