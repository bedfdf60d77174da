#pragma once

#include "platform/graphics/painter.h"
#include "play/player.h"

namespace kobalune {

// Plays with every frame drawn, as a window does, and times the game's own work: a step, and drawing up to the driver.
class Viewer {
 public:
  Viewer(Player& playing, SDL_Renderer* target) : player(playing), renderer(target), painter(target) {}

  // Each gives its milliseconds.
  double Frame();
  double Draw();

  void Watch(double seconds);
  // Taps the point, and watches what comes of it for a second.
  void Tap(Vec2 point);
  // The same for a button, by its type's name, or throws.
  void Press(std::string_view button);
  void Back();

  // Whether the last frame drew every picture, or left out some that were not ready.
  bool ShowedAll() { return !painter.Pictures().MissedAny(); }

  // The longest frame outside a change of scene since the last call.
  double TakeWorstFrame() { return std::exchange(worst_frame, 0); }
  // The pictures that frames have left out, not ready yet, in all.
  int Missed() const { return missed; }

  PictureCache& Pictures() { return painter.Pictures(); }

 private:
  Player& player;
  SDL_Renderer* renderer;
  Painter painter;
  double worst_frame = 0;
  int missed = 0;
};

}  // namespace kobalune
