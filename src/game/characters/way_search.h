#pragma once

#include <functional>

#include "engine/core/list.h"
#include "engine/core/vec.h"

namespace kobalune {

// The corners of a shortest way along the axes from `from` to `goal`, over points that `is_free` accepts. Empty when
// there is no such way.
List<Vec2> SearchWay(Vec2 from, Vec2 goal, const std::function<bool(Vec2)>& is_free);

}  // namespace kobalune
