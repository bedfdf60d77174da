/*
 * Searches breadth first over a grid of cells counted from the start, noting the step that led
 * into each cell. Walking those steps back from the goal's end leaves just the turning points.
 */
#include "game/characters/way_search.h"

#include <map>
#include <queue>

namespace kobalune {
namespace {

constexpr float kCellSize = 0.02F;

// Counted from the start.
using Cell = std::pair<int, int>;

constexpr Cell kStart{0, 0};
constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

Vec2 OffsetOf(Cell cell) { return Vec2(static_cast<float>(cell.first), static_cast<float>(cell.second)) * kCellSize; }

// Follows the steps back from `last`, noting where they turn.
List<Vec2> Corners(const std::map<Cell, Cell>& step_into, Cell last, Vec2 origin) {
  List<Vec2> corners;
  // No real step equals {0, 0}, so the last cell is kept as a corner too.
  Cell following = kStart;
  for (Cell cell = last; cell != kStart;) {
    const Cell step = step_into.at(cell);
    if (step != following) corners.Insert(0, origin + OffsetOf(cell));
    following = step;
    cell = {cell.first - step.first, cell.second - step.second};
  }
  return corners;
}

}  // namespace

List<Vec2> SearchWay(Vec2 from, Vec2 goal, const std::function<bool(Vec2)>& is_free) {
  std::map<Cell, Cell> step_into = {{kStart, kStart}};
  for (std::queue<Cell> open({kStart}); !open.empty(); open.pop()) {
    const Cell cell = open.front();
    // The goal may lie between cells, so a cell within 0.03 of it counts as arrival.
    if (Distance(from + OffsetOf(cell), goal) <= kCellSize * 1.5F) {
      List<Vec2> way = Corners(step_into, cell, from);
      way.push_back(goal);
      return way;
    }
    for (const Cell& step : kSteps) {
      const Cell next{cell.first + step.first, cell.second + step.second};
      // A blocked cell is recorded too, so `is_free` is asked once per cell. It must refuse points
      // far out, or an unreachable goal keeps the search growing.
      if (step_into.emplace(next, step).second && is_free(from + OffsetOf(next))) open.push(next);
    }
  }
  return {};
}

}  // namespace kobalune
