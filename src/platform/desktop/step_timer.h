#pragma once

#include <algorithm>
#include <chrono>

#include "engine/system/time.h"

namespace kobalune {

// Deals out real time as whole steps of the game.
class StepTimer {
 public:
  using Duration = std::chrono::nanoseconds;

  static constexpr Duration kStep = Duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  // After a longer stall the game goes on from where it was, instead of racing to catch up.
  static constexpr int kMostStepsAtOnce = 20;

  // The steps that are due once `elapsed` more has passed.
  int Advance(Duration elapsed) {
    owed = std::min(owed + elapsed, kMostStepsAtOnce * kStep);
    const auto steps = static_cast<int>(owed / kStep);
    owed %= kStep;
    return steps;
  }

  Duration UntilNextStep() const { return kStep - owed; }

 private:
  Duration owed{};
};

}  // namespace kobalune
