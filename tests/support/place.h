#pragma once

#include "game/characters/character.h"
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

// Carries the main dog until its feet are over a point of the place.
inline void CarryDogTo(Player& player, Vec2 point) {
  const Ref<Character> dog = Manager::instance->main_dog;
  const Vec2 grip = player.PointOn(dog->Owner());
  player.Down(grip);
  for (int frame = 1; frame <= 20; ++frame) player.Move(Lerp(grip, PixelOf(point), static_cast<float>(frame) / 20));
  ASSERT_EQ(dog->state, CharacterState::Carry);
  player.Move(PixelOf(point + point - dog->Position()));
  player.Up();
  player.Step(2);
}

}  // namespace kobalune
