#pragma once

#include "engine/core/vec.h"

namespace kobalune {

// The one pointer, as it is in this frame.
struct Pointer {
  enum class Phase { Absent, Began, Held, Ended };

  Phase phase = Phase::Absent;
  // Pixels from the bottom left of the screen.
  Vec2 position;
};

namespace Input {

const Pointer& GetPointer();
// True for one frame after each press of the back key.
bool IsBackPressed();

}  // namespace Input

namespace Screen {

// The game's part of the window, in pixels.
Vec2 Size();

}  // namespace Screen
}  // namespace kobalune
