#pragma once

#include "engine/core/list.h"
#include "engine/core/vec.h"

namespace kobalune {

// An axis-aligned rectangle; y grows upwards. One made from a centre has its edges on the grid of hundredths.
class Corner {
 public:
  Corner() = default;
  Corner(Vec2 center, Vec2 size) { Set(center, size); }
  Corner(Vec2 center, Vec2 pivot, Vec2 size) { Set(center, pivot, size); }

  // The pivot is the share of the size that lies left of and below the centre.
  void Set(Vec2 center, Vec2 pivot, Vec2 size);
  void Set(Vec2 center, Vec2 size) { Set(center, {0.5F, 0.5F}, size); }
  void Set(float new_left, float new_right, float new_top, float new_bottom);
  void Clear() { *this = {}; }

  // The other lies wholly inside this one, edges included.
  bool FitIn(const Corner& other) const;
  // This one reaches at least that share of the other's size into it, from every side.
  bool FitIn(const Corner& other, float yield) const;
  // They share an area; touching is not enough.
  bool Overlap(const Corner& other) const;
  // Edges count as inside.
  bool OverlapPoint(Vec2 point) const;

  // Top left, top right, bottom left, bottom right.
  Array<Vec2, 4> GetVertex() const { return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}}; }
  // The point of the outline that is nearest to `point`.
  Vec2 Nearest(Vec2 point) const;

  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

}  // namespace kobalune
