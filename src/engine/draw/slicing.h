#pragma once

#include <vector>

namespace kobalune {

// One axis of a sprite that is drawn at a length other than its own. Any unit will do, as long as it is the same.
struct SlicedAxis {
  float natural = 0;
  float drawn = 0;
  // The borders at the two ends keep their length, unless there is no room for both.
  float low_border = 0;
  float high_border = 0;
  // How much ink there may be outside the box.
  float margin = 0;
  // Whether the middle is repeated instead of stretched.
  bool tiled = false;
  // Tiles leave out this much at their ends, so that smooth sampling takes in nothing from beyond them.
  float tile_inset = 0;
};

// The stretch from `from` to `to` of the drawn box shows that from `source_from` to `source_to` of the natural one.
struct Slice {
  float from = 0;
  float to = 0;
  float source_from = 0;
  float source_to = 0;
};

// Fills `slices` with stretches that follow each other without a gap.
void CutSlices(const SlicedAxis& axis, std::vector<Slice>& slices);

}  // namespace kobalune
