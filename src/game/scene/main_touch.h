#pragma once

#include "engine/engine.h"

namespace kobalune {

class TouchManager;

// Gives the touches back to the play scene, unless an overlay holds them: that one gives them back when it closes.
void ReturnToMainMode(Ref<TouchManager> tm);

}  // namespace kobalune
