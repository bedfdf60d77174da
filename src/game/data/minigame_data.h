#pragma once

#include <cstdint>

namespace kobalune {

struct PuzzleData {
  int play_count = 0;  // games started
  int64_t time = -1;   // when the last game was left
  int ready_flag = 1;  // 0 while a game is in play

  bool operator==(const PuzzleData&) const = default;
};

struct DigData {
  static constexpr int WaitTime = 600;  // seconds between two games

  int play_count = 0;  // games finished
  int64_t time = -1;   // when the last game was left

  bool operator==(const DigData&) const = default;
};

}  // namespace kobalune
