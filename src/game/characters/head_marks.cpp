/*
 * Keeps one shared list of marks over heads, in order of age, and does the geometry that holds
 * them apart and on screen. Age decides who yields: a mark looks only at those added before it, so
 * two marks never push each other in turn.
 */
#include "game/characters/head_marks.h"

namespace kobalune {
namespace {

// A mark rises over at most this many others, and keeps this far above them.
constexpr int kMostRises = 2;
constexpr float kGap = 0.01F;
// A mark keeps this far in from the edge of its room, clear of a frame's posts.
constexpr float kEdgeMargin = 0.03F;

}  // namespace

void HeadMarks::Add(Ref<SpriteRenderer> mark) {
  // Marks whose renderers are gone are dropped only here, so the other loops must test each entry
  // for null.
  marks.RemoveIf([](const Ref<SpriteRenderer>& gone) { return !gone; });
  marks.push_back(mark);
}

std::optional<Box> HeadMarks::Bounds(const SpriteRenderer& mark) {
  const Ref<Object> object = mark.Owner();
  if (!mark.enabled || !object->IsActive() || object->layer != Layer::Default) return std::nullopt;
  return mark.WorldBounds();
}

std::optional<Box> HeadMarks::Covered(const Box& box, const SpriteRenderer* own) {
  for (const Ref<SpriteRenderer>& mark : marks) {
    // Entries from `own` onwards are newer, so the search ends there.
    if (own != nullptr && mark == own) break;
    const std::optional<Box> theirs = mark ? Bounds(*mark) : std::nullopt;
    if (theirs && box.Overlaps(*theirs)) return theirs;
  }
  return std::nullopt;
}

List<Box> HeadMarks::Shown() {
  List<Box> shown;
  for (const Ref<SpriteRenderer>& mark : marks) {
    if (const std::optional<Box> bounds = mark ? Bounds(*mark) : std::nullopt) shown.push_back(*bounds);
  }
  return shown;
}

void HeadMarks::RiseOverOlder(Object& root, Vec2 home, const SpriteRenderer& mark) {
  root.position = home;
  // Bounds are measured again after each rise, as the new place may cover another mark. A hidden
  // mark has none and stays at home.
  for (int rise = 0; rise < kMostRises; ++rise) {
    const std::optional<Box> own = Bounds(mark);
    const std::optional<Box> covered = own ? Covered(*own, &mark) : std::nullopt;
    if (!covered) return;
    // With its own lower edge at 1.00 and the covered top at 1.12, the mark rises by 0.13.
    root.SetWorldPosition(root.WorldPosition() + Vec2(0, covered->max.y - own->min.y + kGap));
  }
}

std::optional<Box> HeadMarks::Room(Layer layer, std::optional<Box> frame) {
  if (const Ref<Camera> view = Camera::Drawing(layer)) {
    const Box screen{view->ScreenToWorld({0, 0}), view->ScreenToWorld(Screen::Size())};
    frame = frame ? frame->Within(screen) : screen;
  }
  if (!frame) return std::nullopt;
  const Vec2 margin(kEdgeMargin, kEdgeMargin);
  return Box{frame->min + margin, frame->max - margin};
}

Vec2 HeadMarks::Inward(const Box& bounds, const Box& room) {
  const auto inward = [](float low, float high, float room_low, float room_high) {
    // A mark wider than the room cannot fit, so it stays put. Otherwise, for a room from 0.03 to
    // 1.97, a mark from 1.90 to 2.09 moves by -0.12.
    if (high - low > room_high - room_low) return 0.0F;
    if (low < room_low) return room_low - low;
    return high > room_high ? room_high - high : 0.0F;
  };
  return {inward(bounds.min.x, bounds.max.x, room.min.x, room.max.x),
          inward(bounds.min.y, bounds.max.y, room.min.y, room.max.y)};
}

}  // namespace kobalune
