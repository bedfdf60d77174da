#pragma once

#include <functional>

namespace kobalune {

// Runs `work` in a copy of this process, which keeps the game's static state apart from the next run's.
// True when it answered true and did not crash.
bool RunInOwnProcess(const std::function<bool()>& work);

}  // namespace kobalune
