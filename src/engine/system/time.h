#pragma once

#include <cstdint>

// The game's own time, in fixed steps.
namespace kobalune::Time {

inline constexpr int kFramesPerSecond = 80;
// The length of every frame, in seconds.
inline constexpr float kDelta = 1.0F / kFramesPerSecond;

// The number of the running frame.
int64_t Frame();

}  // namespace kobalune::Time

// The local wall clock, in ticks of 100 ns since the year 1.
namespace kobalune::Clock {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t Now();
inline int Minute() { return static_cast<int>(Now() / kTicksPerSecond / 60 % 60); }
inline int Second() { return static_cast<int>(Now() / kTicksPerSecond % 60); }
inline int Millisecond() { return static_cast<int>(Now() / kTicksPerMillisecond % 1000); }

}  // namespace kobalune::Clock
