#include "game/scene/route.h"

#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr int kRings = 9;
constexpr float kRingSpacing = 0.05F;
constexpr int kRingDegrees = 30;

}  // namespace

Vec2 Route::GetPos() const { return m->PositionOf(Owner()); }

Vec2 Route::GetPos(Vec2 pos, Ref<Territory> territory, Vec2 region_size) const {
  const Vec2 middle = Utils::Ceil3rd(GetPos());
  if (!rect) return middle;

  const auto is_clear = [&](Vec2 point) { return !territory->OverlapPointFurniture({point, region_size}, furniture); };
  const Corner area(middle, *rect);
  const Vec2 nearest = area.OverlapPoint(pos) ? pos : area.Nearest(pos);
  if (is_clear(nearest)) return nearest;

  // Only a point of the area will do: a figure that stood anywhere else would be sent on again.
  for (int ring = 1; ring <= kRings; ++ring) {
    for (int degrees = 0; degrees < 360; degrees += kRingDegrees) {
      const float radius = kRingSpacing * static_cast<float>(ring);
      const Vec2 point = Utils::Ceil3rd(Utils::GetTargetPos(nearest, radius, static_cast<float>(degrees)));
      if (area.OverlapPoint(point) && is_clear(point)) return point;
    }
  }
  return middle;
}

}  // namespace kobalune
