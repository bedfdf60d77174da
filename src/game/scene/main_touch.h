#pragma once

#include "engine/engine.h"

namespace kobalune {

class TouchManager;

// Gives the touches back to the play scene, unless an overlay holds them: that one gives them back when it closes.
void ReturnToMainMode(Ref<TouchManager> tm);

// Whether a wagon is driving in, with taps switched off. Unlike `Manager::IsWagonAppearance` it counts the spa's show,
// during which the staff work on.
bool IsArrivalShowRunning();

}  // namespace kobalune
