/*
 * Holds the rules of the board as plain values, without pieces or pictures. Deal fills the cells
 * in rising order, so a draw has to look back only at cells already dealt. Runs serves both
 * directions with one loop by taking the stride, 1 or 6, and FindMove tries exchanges on copies
 * that it searches for runs.
 */
#include "game/minigames/puzzle_grid.h"

#include "engine/system/random.h"

namespace kobalune {
namespace {

constexpr int kShortestRun = 3;

// How many cells follow this one in a direction.
int CellsAfter(int cell, int stride) {
  // Cell 8, in column 2 of row 1, has 3 cells after it across and 4 upwards.
  return PuzzleGrid::kSide - 1 - (stride == PuzzleGrid::kAcross ? cell % PuzzleGrid::kSide : cell / PuzzleGrid::kSide);
}

// The kind of a cell dealt earlier. The cells before a row's first are the last of the row below.
PanelType Before(const PuzzleGrid& grid, int cell, int distance) {
  return cell >= distance ? grid.kinds[cell - distance] : PanelType::IGNORE;
}

PanelType DrawFor(const PuzzleGrid& grid, int cell) {
  const PanelType drawn = PuzzleGrid::DrawKind();
  const auto completes = [&](int stride) {
    return Before(grid, cell, stride) == drawn && Before(grid, cell, 2 * stride) == drawn;
  };
  if (!completes(PuzzleGrid::kAcross) && !completes(PuzzleGrid::kUp)) return drawn;
  List<PanelType> others;
  for (const PanelType kind : EnumValues<PanelType>()) {
    // Leaving out the kinds to the left and below rules out a run in either direction. That
    // excludes at most two of six kinds, so `others` is never empty. At a row's start the cell
    // "before" is in the row below, which merely excludes a kind more than needed.
    if (kind != Before(grid, cell, PuzzleGrid::kAcross) && kind != Before(grid, cell, PuzzleGrid::kUp))
      others.push_back(kind);
  }
  return others[Random::Range(0, others.Count())];
}

}  // namespace

// The cast needs the kinds to be numbered from 0 without gaps.
PanelType PuzzleGrid::DrawKind() { return static_cast<PanelType>(Random::Range(0, EnumCount<PanelType>())); }

PuzzleGrid PuzzleGrid::Deal() {
  PuzzleGrid grid;
  for (int cell = 0; cell < kCells; ++cell) grid.kinds[cell] = DrawFor(grid, cell);
  return grid;
}

List<PuzzleGrid::Run> PuzzleGrid::Runs(int stride) const {
  List<Run> runs;
  for (int start = 0; start < kCells; ++start) {
    const PanelType kind = kinds[start];
    // The count is tested first, as it tells whether the line has an earlier cell to read. With
    // four equal kinds in cells 6 to 9, only 6 starts a run, and 7 to 9 are skipped.
    const bool continues = CellsAfter(start, stride) < kSide - 1 && kinds[start - stride] == kind;
    if (kind == PanelType::IGNORE || continues) continue;
    int length = 1;
    while (length <= CellsAfter(start, stride) && kinds[start + length * stride] == kind) ++length;
    if (length < kShortestRun) continue;
    Run& run = runs.emplace_back();
    for (int i = 0; i < length; ++i) run.push_back(start + i * stride);
  }
  return runs;
}

std::optional<std::pair<int, int>> PuzzleGrid::FindMove() const {
  for (int cell = 0; cell < kCells; ++cell) {
    for (const int stride : {kAcross, kUp}) {
      // Trying only the right and the upper neighbour covers each pair once.
      if (CellsAfter(cell, stride) == 0) continue;
      PuzzleGrid tried = *this;
      std::swap(tried.kinds[cell], tried.kinds[cell + stride]);
      // Any run counts, also one that was there before the exchange, so the answer is meaningful
      // for a grid without runs.
      if (tried.HasRun()) return std::pair(cell, cell + stride);
    }
  }
  return std::nullopt;
}

}  // namespace kobalune
