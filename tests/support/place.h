#pragma once

#include "game/characters/character.h"
#include "game/scene/main_touch.h"
#include "game/scene/manager.h"
#include "support/playthrough.h"
#include "support/saves.h"

namespace kobalune {

// Waits until a place is on screen, its wagon has arrived and taps count.
[[nodiscard]] inline bool WaitForWagon(Player& player) {
  const auto ready = [&player] {
    return Manager::IsRunning() && player.Scene() != "loading" && !IsArrivalShowRunning();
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

// Lifts the figure with the finger, if it lets itself be lifted.
inline void PickUp(Player& player, Ref<Character> figure) {
  const Vec2 grip = player.PointOn(figure->Owner());
  player.Down(grip);
  for (int frame = 1; frame <= 20; ++frame) player.Move(grip - Vec2(0, static_cast<float>(frame) * 3));
}

// Carries the figure until its feet are on the point, and lets go.
inline void CarryTo(Player& player, Ref<Character> figure, Vec2 point) {
  PickUp(player, figure);
  player.Move(PixelOf(point));
  player.Move(PixelOf(point + point - figure->Position()));
  player.Up();
  player.Step(2);
}

// The colour that the screen shows at a pixel.
inline Color ShownAt(Player& player, Vec2 pixel) {
  return player.host.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// Whether two colours look the same, to within a step or two of each channel.
inline bool LooksLike(Color seen, Color expected) {
  return std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)}) <
         0.03F;
}

inline void CarryDogTo(Player& player, Vec2 point) { CarryTo(player, Manager::instance->main_dog, point); }

}  // namespace kobalune
