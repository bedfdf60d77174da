/*
 * Builds the contents of a dig game, either the fixed first one or a random one. Sets of bones go
 * down first, because they need three free cells in a line, and single items then fill cells that
 * are still empty.
 */
#include "game/minigames/dig_layout.h"

#include "engine/system/random.h"

namespace kobalune {
namespace {

constexpr int kCoins = 2;
constexpr int kRecovers = 4;
constexpr int kSide = DigLayout::kSide;
// The last row or column in which a set can start.
constexpr int kLastStart = kSide - DigLayout::kBonesOfASet;

List<int> EmptyCells(const DigLayout& layout) {
  List<int> cells;
  for (int cell = 0; cell < DigLayout::kCells; ++cell) {
    if (layout.contents[cell] == DigType::None) cells.push_back(cell);
  }
  return cells;
}

bool TrySet(DigLayout& layout, DigType kind, int start, int stride) {
  // Keeps a set from running off the edge: across from cell 3 it would take 3, 4 and 5, and 5 is
  // in the next row.
  if ((stride == 1 ? start % kSide : start / kSide) > kLastStart) return false;
  const Array<int, DigLayout::kBonesOfASet> cells = {start, start + stride, start + 2 * stride};
  if (std::any_of(cells.begin(), cells.end(), [&](int cell) { return layout.contents[cell] != DigType::None; }))
    return false;
  // Nothing is written until all three cells are known to be free, so a failed try leaves the
  // layout untouched.
  for (const int cell : cells) layout.contents[cell] = kind;
  return true;
}

// Tries random starts in both directions, dropping each that fails, so the loop ends. At most six
// cells are taken before the last set, and seven sets fit side by side without overlapping, so a
// place remains.
void PlaceSet(DigLayout& layout, DigType kind) {
  for (List<int> starts = EmptyCells(layout); !starts.empty();) {
    const int start = starts[Random::Range(0, starts.Count())];
    const bool across_first = Random::Range(0, 2) == 0;
    if (TrySet(layout, kind, start, across_first ? 1 : kSide) || TrySet(layout, kind, start, across_first ? kSide : 1))
      return;
    starts.Remove(start);
  }
}

void Scatter(DigLayout& layout, DigType kind, int count) {
  for (; count > 0; --count) {
    // Listed afresh for each item, so none lands on another.
    const List<int> cells = EmptyCells(layout);
    layout.contents[cells[Random::Range(0, cells.Count())]] = kind;
  }
}

}  // namespace

// Fills exactly the ten cells of kFirstDigOrder, with no spare tap among them, so ten taps find
// everything.
DigLayout DigLayout::First() {
  DigLayout layout;
  TrySet(layout, DigType::Normal, 6, 1);
  TrySet(layout, DigType::Silver, 11, kSide);
  TrySet(layout, DigType::Gold, 9, kSide);
  layout.contents[10] = DigType::Coin;
  return layout;
}

DigLayout DigLayout::Draw() {
  DigLayout layout;
  for (const DigType kind : {DigType::Normal, DigType::Silver, DigType::Gold}) PlaceSet(layout, kind);
  Scatter(layout, DigType::Coin, kCoins);
  Scatter(layout, DigType::Recover, kRecovers);
  return layout;
}

}  // namespace kobalune
