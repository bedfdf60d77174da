/*
 * Cuts one axis of a sprite into low border, middle and high border, pairing each drawn stretch
 * with its source. CutSlices places the borders, and CutTiles fills a repeated middle.
 */
#include "engine/draw/slicing.h"

#include <algorithm>

namespace kobalune {
namespace {

// Beyond this many tiles a side they are stretched, so that an absurd size cannot stall the game.
constexpr float kMostTiles = 256;

void CutTiles(const Slice& middle, float inset, std::vector<Slice>& slices) {
  const float source_length = middle.source_to - middle.source_from;
  const float pitch = std::max(source_length, (middle.to - middle.from) / kMostTiles);
  for (float from = middle.from; from < middle.to; from += pitch) {
    const float to = std::min(from + pitch, middle.to);
    const float source_from = middle.source_from + inset;
    // The last tile may be cut short: with a pitch of 4 and 2 left, it shows the first half of the
    // inset source.
    slices.push_back({from, to, source_from, source_from + (source_length - 2 * inset) * (to - from) / pitch});
  }
}

}  // namespace

void CutSlices(const SlicedAxis& axis, std::vector<Slice>& slices) {
  slices.clear();
  if (axis.drawn <= 0) return;
  const float borders = axis.low_border + axis.high_border;
  // Borders of 3 and 5 in a drawn length of 4 give 0.5: they shrink to 1.5 and 2.5, and the middle
  // has no length.
  const float squeeze = borders > axis.drawn ? axis.drawn / borders : 1;
  const Slice middle{axis.low_border * squeeze, axis.drawn - axis.high_border * squeeze, axis.low_border,
                     axis.natural - axis.high_border};
  const bool tiled = axis.tiled && borders < axis.natural;
  const float margin = axis.margin * squeeze;

  if (!tiled || axis.low_border > 0) slices.push_back({-margin, middle.from, -axis.margin, middle.source_from});
  if (tiled) {
    CutTiles(middle, axis.tile_inset, slices);
  } else if (middle.to > middle.from) {
    slices.push_back(middle);
  }
  if (!tiled || axis.high_border > 0) {
    slices.push_back({middle.to, axis.drawn + margin, middle.source_to, axis.natural + axis.margin});
  }
}

}  // namespace kobalune
