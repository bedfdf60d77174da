#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "play/simulation.h"

namespace kobalune {

// A test in an empty world with the real content and a store in memory.
class WorldTest : public testing::Test, public Simulation {};

}  // namespace kobalune
