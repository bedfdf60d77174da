#pragma once

#include <optional>
#include <string>

#include "engine/system/platform.h"

namespace kobalune {

// The machine's local time.
class SystemClock final : public WallClock {
 public:
  int64_t Ticks() const override;
};

// A clock that moves only when it is told to.
class SimulatedClock final : public WallClock {
 public:
  explicit SimulatedClock(int64_t start) : ticks(start) {}

  int64_t Ticks() const override { return ticks; }

  int64_t ticks;
};

// The ticks of a local time written "2026-01-01T10:00:00".
std::optional<int64_t> ParseLocalTime(const std::string& text);

}  // namespace kobalune
