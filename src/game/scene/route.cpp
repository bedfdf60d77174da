/*
 * Finds where a figure may stand at a route point. Candidate spots are tried from the nearest one
 * outwards in rings, and of those clear of furniture the one with the most room wins.
 */
#include "game/scene/route.h"

#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

// Nine rings 0.05 apart reach 0.45 from the nearest point, with 360 / 30 = 12 spots on each.
constexpr int kRings = 9;
constexpr float kRingSpacing = 0.05F;
constexpr int kRingDegrees = 30;

}  // namespace

Vec2 Route::GetPos() const { return m->PositionOf(Owner()); }

Vec2 Route::GetPos(Vec2 pos, Ref<Territory> territory, Vec2 region_size, const Room& room) const {
  const Vec2 middle = Utils::Ceil3rd(GetPos());
  if (!rect) return middle;

  const auto is_clear = [&](Vec2 point) { return !territory->OverlapPointFurniture({point, region_size}, furniture); };
  const auto room_at = [&](Vec2 point) { return room ? room(point) : 1; };
  const Corner area(middle, *rect);
  const Vec2 nearest = area.OverlapPoint(pos) ? pos : area.Nearest(pos);
  // Only a point of the area will do: a figure that stood anywhere else would be sent on again.
  std::optional<Vec2> best;
  float most_room = -1;
  const auto consider = [&](Vec2 point) {
    if (!is_clear(point)) return;
    const float here = room_at(point);
    // On a tie the earlier point stays. Without `room` a clear point counts 1, so the first clear
    // one wins.
    if (here <= most_room) return;
    best = point;
    most_room = here;
  };
  consider(nearest);
  for (int ring = 1; ring <= kRings && most_room < 1; ++ring) {
    for (int degrees = 0; degrees < 360; degrees += kRingDegrees) {
      const float radius = kRingSpacing * static_cast<float>(ring);
      const Vec2 point = Utils::Ceil3rd(Utils::GetTargetPos(nearest, radius, static_cast<float>(degrees)));
      if (area.OverlapPoint(point)) consider(point);
    }
  }
  // With no clear spot the middle is given, furniture or not.
  return best.value_or(middle);
}

}  // namespace kobalune
