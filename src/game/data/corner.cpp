/*
 * Geometry of upright rectangles: building one from a centre, testing how two lie to each other,
 * and finding the closest point of an outline.
 */
#include "game/data/corner.h"

#include <limits>

#include "game/data/utils.h"

namespace kobalune {

void Corner::Set(Vec2 center, Vec2 pivot, Vec2 size) {
  // With centre x 1, width 4 and pivot 0.25, a quarter of the width lies to the left: the edges
  // are 0 and 4.
  Set(Utils::Ceil3rd(center.x - pivot.x * size.x), Utils::Ceil3rd(center.x + size.x * (1 - pivot.x)),
      Utils::Ceil3rd(center.y + size.y * (1 - pivot.y)), Utils::Ceil3rd(center.y - pivot.y * size.y));
}

void Corner::Set(float new_left, float new_right, float new_top, float new_bottom) {
  left = new_left;
  right = new_right;
  top = new_top;
  bottom = new_bottom;
}

bool Corner::FitIn(const Corner& other) const {
  return top >= other.top && bottom <= other.bottom && left <= other.left && right >= other.right;
}

bool Corner::FitIn(const Corner& other, float yield) const {
  // For an other that spans 0 to 10 with a yield of 0.3, this one must start at 7 or less and end
  // at 3 or more. A yield of 1 asks it to cover the other whole.
  const float tall = (other.top - other.bottom) * yield;
  const float wide = (other.right - other.left) * yield;
  return top >= other.bottom + tall && bottom <= other.top - tall && left <= other.right - wide &&
         right >= other.left + wide;
}

bool Corner::Overlap(const Corner& other) const {
  return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

bool Corner::OverlapPoint(Vec2 point) const { return Box{{left, bottom}, {right, top}}.Contains(point); }

// Distances count in whole thousandths, and of equal ones the earlier edge wins, clockwise from the top.
Vec2 Corner::Nearest(Vec2 point) const {
  // The first corner is repeated at the end to close the outline, giving four edges.
  const Array<Vec2, 5> outline = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
  Vec2 nearest;
  float shortest = std::numeric_limits<float>::infinity();
  for (int edge = 0; edge + 1 < outline.Count(); ++edge) {
    const Vec2 candidate = Utils::Nearest(outline[edge], outline[edge + 1], point);
    // 0.0123 and 0.0129 both count as 12, so the later edge does not replace the earlier one.
    const float distance = std::trunc(Distance(candidate, point) * 1000);
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = candidate;
  }
  return Utils::Ceil3rd(nearest);
}

}  // namespace kobalune
