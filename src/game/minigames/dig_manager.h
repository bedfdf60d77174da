#pragma once

namespace kobalune {

// Runs the game of digging for bones.
class DigManager {
 public:
  // Whether the dig scene is the one being played.
  static bool IsDigMode() { return dig_mode; }

 private:
  static inline bool dig_mode = false;
};

}  // namespace kobalune
