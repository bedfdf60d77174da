#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobalune {

// A point, offset or size in the plane; y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_value, float y_value) : x(x_value), y(y_value) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
};

// A point with the depth that orders touches.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_value, float y_value, float z_value) : x(x_value), y(y_value), z(z_value) {}
  constexpr Vec3(Vec2 point, float z_value) : x(point.x), y(point.y), z(z_value) {}

  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 Xy() const { return {x, y}; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

// The point at most `step` from `from` on the straight way to `to`.
inline Vec2 StepTowards(Vec2 from, Vec2 to, float step) {
  const Vec2 way = to - from;
  const float squared = way.SquaredLength();
  if (squared == 0 || (step >= 0 && squared <= step * step)) return to;
  return from + way / std::sqrt(squared) * step;
}

// The nearest whole number; halves go to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// A sum that stops at the ends of an int, for numbers that come from outside.
constexpr int SaturatedSum(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// The sum, or `cap` when it would be more. It never wraps round, whatever the numbers.
constexpr int AddUpTo(int total, int amount, int cap = std::numeric_limits<int>::max()) {
  return std::min(SaturatedSum(total, amount), cap);
}

// An axis-aligned rectangle.
struct Box {
  Vec2 min;
  Vec2 max;

  static constexpr Box Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool Contains(Vec2 p) const { return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y; }
  // Any box holds one that is inside out, which holds nothing.
  constexpr bool Contains(const Box& other) const {
    return other.min.x > other.max.x || other.min.y > other.max.y || (Contains(other.min) && Contains(other.max));
  }
  // The part of this box inside `other`, which is inside out when they do not overlap.
  constexpr Box Within(const Box& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // Boxes that only share an edge do not overlap.
  constexpr bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

// Maps one plane into another: a point p becomes origin + p.x * x_axis + p.y * y_axis.
struct Affine {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine Placing(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * (3.14159265F / 180);
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.x_axis), Direction(inner.y_axis), Point(inner.origin)};
  }

  // The point that maps to `p`; the origin when a scale of 0 has flattened the plane.
  constexpr Vec2 InversePoint(Vec2 p) const {
    const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
    if (determinant == 0) return {};
    const Vec2 d = p - origin;
    return Vec2(d.x * y_axis.y - d.y * y_axis.x, d.y * x_axis.x - d.x * x_axis.y) / determinant;
  }

  // The smallest box around the mapped one.
  Box Bounds(Vec2 center, Vec2 size) const {
    return Box::Around(Point(center), {std::abs(x_axis.x * size.x) + std::abs(y_axis.x * size.y),
                                       std::abs(x_axis.y * size.x) + std::abs(y_axis.y * size.y)});
  }
};

}  // namespace kobalune
