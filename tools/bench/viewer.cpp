/*
 * Steps a player and paints frame after frame, timing only the step and the painting. Tap, Press
 * and Back put input into the player's world and then run frames through Watch, so what follows is
 * stepped and drawn too.
 */
#include "bench/viewer.h"

#include <fmt/core.h>

#include "bench/measure.h"
#include "platform/graphics/stage.h"

namespace kobalune {

double Viewer::Frame() {
  const double took = MillisecondsFor([this] { player.Step(); }) + Draw();
  if (player.Scene() != "loading") worst_frame = std::max(worst_frame, took);
  return took;
}

// Filling pixels is the graphics card's work. A machine without one is spared most of it.
double Viewer::Draw() {
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderSetClipRect(renderer, &corner);
  const double took = MillisecondsFor([this] {
    painter.Paint(Haste::Live);
    painter.Pictures().DrawAhead();
  });
  // Read after the timer has stopped, so the wait for the renderer to carry out its queued drawing
  // is not counted.
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  missed += painter.Pictures().Missed();
  return took;
}

void Viewer::Watch(double seconds) {
  // The count rounds up, so a positive time runs at least one frame.
  for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) Frame();
}

void Viewer::Tap(Vec2 point) {
  player.world.PointerDown(StagePoint(player.window_size, point));
  Watch(0.05);
  player.world.PointerUp();
  Watch(1);
}

void Viewer::Press(std::string_view button) {
  const std::optional<Touchable> found = player.FindButton(button);
  if (!found) throw Fault(fmt::format("no button {} can be reached", button));
  Tap(found->point);
}

void Viewer::Back() {
  player.world.PressBack();
  Watch(1);
}

}  // namespace kobalune
