#pragma once

#include "engine/core/list.h"

namespace kobalune {

// What lies under a cell of the dig game. The first three are the sets of bones.
enum class DigType { None = -1, Normal, Silver, Gold, Coin, Recover, Max };

// The contents of the 5 x 5 cells, row by row.
struct DigLayout {
  static constexpr int kSide = 5;
  static constexpr int kCells = kSide * kSide;
  static constexpr int kBonesOfASet = 3;

  // The first dig is always the same, and leads the player over these cells in turn.
  static constexpr Array<int, 10> kFirstDigOrder = {6, 7, 8, 10, 11, 16, 21, 9, 14, 19};
  static DigLayout First();
  // A straight set of each kind of bone, two coins and four spare taps.
  static DigLayout Draw();

  Array<DigType, kCells> contents = Array<DigType, kCells>::Filled(DigType::None);
};

}  // namespace kobalune
