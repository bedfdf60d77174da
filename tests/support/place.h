#pragma once

#include "game/scene/manager.h"
#include "support/playthrough.h"
#include "support/saves.h"

namespace kobalune {

// Waits until a place is on screen, its wagon has arrived and taps count.
[[nodiscard]] inline bool WaitForWagon(Player& player) {
  const auto ready = [&player] {
    return Manager::IsRunning() && player.Scene() != "loading" && !Manager::IsWagonAppearance();
  };
  if (!player.WaitUntil(ready, 20)) return false;
  player.Wait(1);
  return true;
}

// The pixel that shows a point of the place.
inline Vec2 PixelOf(Vec2 point) {
  const Vec2 from_bottom = Camera::Main()->WorldToScreen(Manager::instance->Owner()->ToWorld(point));
  return {from_bottom.x, Screen::Size().y - from_bottom.y};
}

}  // namespace kobalune
