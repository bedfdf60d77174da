#pragma once

namespace kobalune {

// Runs the tile-matching puzzle.
class PuzzleManager {
 public:
  // Whether the puzzle's scene is the one being played.
  static bool IsPuzzleMode() { return puzzle_mode; }

 private:
  static inline bool puzzle_mode = false;
};

}  // namespace kobalune
