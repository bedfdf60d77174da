#pragma once

#include "engine/engine.h"

namespace kobalune {

// Keeps an hourglass on something while it cannot be used. `mark` holds the hourglass between calls.
void ShowBusy(Ref<Object>& mark, bool busy, Ref<Object> parent, Vec2 pos);

}  // namespace kobalune
