#pragma once

#include <optional>

#include "engine/core/list.h"
#include "game/minigames/panel_type.h"

namespace kobalune {

// The kinds on the 6 x 6 board, numbered row by row from the bottom left. `IGNORE` is a cell that joins no run.
struct PuzzleGrid {
  static constexpr int kSide = 6;
  static constexpr int kCells = kSide * kSide;
  // The difference between the numbers of neighbouring cells.
  static constexpr int kAcross = 1;
  static constexpr int kUp = kSide;

  using Run = List<int>;

  // A board without a run.
  static PuzzleGrid Deal();
  static PanelType DrawKind();

  // The lines of three or more in one direction, each from its lowest cell.
  List<Run> Runs(int stride) const;
  bool HasRun() const { return !Runs(kAcross).empty() || !Runs(kUp).empty(); }
  // Two neighbours whose exchange would make a run.
  std::optional<std::pair<int, int>> FindMove() const;

  Array<PanelType, kCells> kinds = Array<PanelType, kCells>::Filled(PanelType::IGNORE);
};

}  // namespace kobalune
