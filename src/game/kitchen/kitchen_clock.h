#pragma once

#include "engine/engine.h"
#include "game/data/kitchen_data.h"
#include "game/scene/manager.h"

namespace kobalune {

// One look at a running timer. While time away is replayed the clock stands still, so each look counts as a second.
inline bool HasRunOut(const KitchenTimer& timer, int& restart_count) {
  if (Manager::restart) ++restart_count;
  if (Clock::Now() + restart_count * Clock::kTicksPerSecond < timer.GetLimit()) return false;
  restart_count = 0;
  return true;
}

// How much of a running timer has passed, from 0 to 1.
inline float Progress(const KitchenTimer& timer) {
  const int64_t total = timer.GetLimit() - timer.start_time;
  if (total <= 0) return 1;
  return std::clamp(static_cast<float>(Clock::Now() - timer.start_time) / static_cast<float>(total), 0.0F, 1.0F);
}

}  // namespace kobalune
