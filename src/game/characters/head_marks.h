#pragma once

#include <optional>

#include "engine/engine.h"

namespace kobalune {

// The icons and balloons that stay over figures' heads in the open, oldest first: a figure's speech keeps off all of
// them, and an icon off the older ones.
class HeadMarks {
 public:
  static void Add(Ref<SpriteRenderer> mark);
  // Where the mark is, while it shows in the open.
  static std::optional<Box> Bounds(const SpriteRenderer& mark);
  // The first mark that `box` overlaps, among those older than `own`, or among all of them without one.
  static std::optional<Box> Covered(const Box& box, const SpriteRenderer* own = nullptr);
  static List<Box> Shown();
  // Puts the mark's `root` back at `home` in its parent, and then lifts it over the older marks that it would cover.
  static void RiseOverOlder(Object& root, Vec2 home, const SpriteRenderer& mark);
  // Where a mark drawn on `layer` may show: the part of the screen inside `frame`, if there is one, less a margin that
  // keeps it clear of a frame's posts; the frame alone where no camera draws the layer.
  static std::optional<Box> Room(Layer layer, std::optional<Box> frame);
  // How far `bounds` must move to lie within `room`; nothing across a side where it is as wide as the room or wider.
  static Vec2 Inward(const Box& bounds, const Box& room);

 private:
  static inline List<Ref<SpriteRenderer>> marks;
};

}  // namespace kobalune
