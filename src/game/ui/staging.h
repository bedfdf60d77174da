#pragma once

#include "engine/engine.h"

namespace kobalune {

class Manager;

// While furniture is being placed the dogs stand by and watch, and the customers are out of the way.
namespace Staging {

void Begin(Ref<Manager> m);
// Sends everybody back to where they belong.
void End(Ref<Manager> m);

}  // namespace Staging

}  // namespace kobalune
