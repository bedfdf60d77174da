#pragma once

#include <string>

#include "engine/engine.h"
#include "game/characters/pose.h"
#include "game/scene/dir.h"

namespace kobalune {

// The three ways in which figures and their things are drawn. The side view faces left and is mirrored to face right.
enum class View { Down, Up, Side, Max };

constexpr View ViewOf(Dir dir) {
  if (dir == Dir::Down) return View::Down;
  return dir == Dir::Up ? View::Up : View::Side;
}

// The view in which the trunk is drawn: a figure that lies on its belly shows its back whichever way it faces.
constexpr View TrunkViewOf(Dir dir, Pose pose) {
  return pose == Pose::Sleep_1 || pose == Pose::Looking_1 ? View::Up : ViewOf(dir);
}

// A drawing wrapped in the view's class; none for an empty name.
Sprite SpriteInView(const std::string& name, View view);

// The clip of a figure or of its clothes, such as "Walk_1_Side".
const std::string& PoseClipName(Pose pose, Dir dir);

}  // namespace kobalune
