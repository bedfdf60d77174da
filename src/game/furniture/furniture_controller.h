#pragma once

namespace kobalune {

// Runs the mode in which the player moves furniture about.
class FurnitureController {
 public:
  // Whether that mode is open or about to open.
  static bool IsMakeover() { return makeover; }

 private:
  static inline bool makeover = false;
};

}  // namespace kobalune
