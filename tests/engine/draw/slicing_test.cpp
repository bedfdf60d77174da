/*
 * Checks how one axis of a picture is cut into stretches, each pairing a range on the target with
 * a range on the source. Cut turns the slices into plain arrays so that whole results can be
 * compared at once.
 */
#include "engine/draw/slicing.h"

#include <gtest/gtest.h>

#include <array>

namespace kobalune {
namespace {

using Stretches = std::vector<std::array<float, 4>>;

Stretches Cut(const SlicedAxis& axis) {
  std::vector<Slice> slices;
  CutSlices(axis, slices);
  Stretches stretches;
  for (const Slice& slice : slices) stretches.push_back({slice.from, slice.to, slice.source_from, slice.source_to});
  return stretches;
}

TEST(Slicing, BordersKeepTheirLengthUntilThereIsNoRoom) {
  // A source of 20 with borders 6 and 2 fills 50: the middle grows from 12 to 42, and the outer
  // ends reach 1 further on both sides.
  EXPECT_EQ(Cut({20, 50, 6, 2, 1}), (Stretches{{-1, 6, -1, 6}, {6, 48, 6, 18}, {48, 51, 18, 21}}));
  // Borders of 6 + 2 = 8 must fit into 4, so everything is halved to 3, 1 and an overhang of 0.5,
  // and the middle vanishes.
  EXPECT_EQ(Cut({20, 4, 6, 2, 1}), (Stretches{{-0.5F, 3, -1, 6}, {3, 4.5F, 18, 21}}));
  EXPECT_EQ(Cut({20, 0, 6, 2, 1}), Stretches{});
}

TEST(Slicing, TheLastTileIsCutAndTilesAreNeverCountless) {
  EXPECT_EQ(Cut({8, 20, 0, 0, 1, true}), (Stretches{{0, 8, 0, 8}, {8, 16, 0, 8}, {16, 20, 0, 4}}));
  // Tiles of 8 would need 125 million slices here, so their number has to be bounded.
  EXPECT_LT(Cut({8, 1e9F, 0, 0, 1, true}).size(), 300U);
}

}  // namespace
}  // namespace kobalune
