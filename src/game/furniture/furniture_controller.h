#pragma once

namespace kobalune {

// Runs the mode in which the player moves furniture about.
class FurnitureController {
 public:
  // Whether that mode is open or about to open.
  static bool IsMakeover() { return makeover || reserved_makeover; }

  // Set from the request until the bar shows the mode's form.
  static inline bool reserved_makeover = false;

 private:
  static inline bool makeover = false;
};

}  // namespace kobalune
