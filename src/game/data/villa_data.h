#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "game/data/paint_parts.h"

namespace kobalune {

// The holiday villa.
struct VillaData {
  using ColorParts = VillaColorParts;

  // How many of its spaces are open. It is a count, so it converts to `int`.
  enum UnlockSpace : int {
    None = -1,
    Zero,
    Space_one,
    Space_two,
    Space_three,
    Space_four,
    Space_five,
    Space_six,
    Space_seven,
    Space_pool,
    MAX
  };

  static constexpr int CHARACTER_MAX = 30;

  int reg = 0;  // 1 once it is bought
  EnumArray<VillaColorParts, Color> color;
  List<int> visit_list;  // the dogs on holiday, in ascending order
  UnlockSpace unlock_space = Zero;
  Array<int, MAX> unlock_bone;  // bones paid towards each stage

  bool operator==(const VillaData&) const = default;
};

}  // namespace kobalune
