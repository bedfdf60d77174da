/*
 * Keeps an entity's facing, grid position and footprint. SetRegion links the footprint to the
 * entity, and the overlap tests first ask IsSolid so that GetCorner is not reached without a
 * region.
 */
#include "game/scene/entity.h"

#include "game/data/area.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"

namespace kobalune {
namespace {

// Taking the absolute value first makes repeated calls harmless: facing right twice does not flip
// the picture back.
float Mirrored(float scale, Dir facing) { return facing == Dir::Right ? -std::abs(scale) : std::abs(scale); }

}  // namespace

void Entity::SetScaleDirX(Dir facing, Ref<Object> object) {
  if (object) object->scale.x = Mirrored(object->scale.x, facing);
}

// Expects degrees from 0 to 360. The limits belong to the vertical and left sectors: 45 and 135
// give Up, 225 gives Left and 315 gives Down.
Dir Entity::GetDir(float angle) {
  if (angle < 45 || angle > 315) return Dir::Right;
  if (angle <= 135) return Dir::Up;
  return angle <= 225 ? Dir::Left : Dir::Down;
}

Dir Entity::GetDir(Vec2 from, Vec2 to) { return GetDir(Utils::GetAngle(from, to)); }

void Entity::LateUpdate() {
  constexpr float kStillSquared = 1e-10F;
  Vec2& position = Owner()->position;
  // The rounded position is remembered, so an entity at rest is not rounded again.
  if ((position - prev_pos).SquaredLength() >= kStillSquared) prev_pos = position = Utils::Ceil3rd(position);
}

void Entity::SetDir(Dir facing, Ref<Object> mirrored) {
  dir = facing;
  SetScaleDirX(facing, mirrored);
}

void Entity::SetRegion(Ref<Object> object) {
  if (!object) return;
  region = object->Get<Region>();
  region->SetEntity(m ? m->Owner() : nullptr, this);
}

Corner Entity::GetCorner() const { return region->GetCorner(m->PositionOf(region->Owner())); }

bool Entity::IsSolid() const { return region && region->collider && region->collider->enabled; }

bool Entity::Overlap(const Corner& corner) const { return IsSolid() && GetCorner().Overlap(corner); }

bool Entity::OverlapPoint(Vec2 pos) const { return IsSolid() && GetCorner().OverlapPoint(pos); }

bool Entity::IsNeedToNoLighting() const { return m && m->scene_type == SceneType::Store && m->area >= Area::HARBOR; }

}  // namespace kobalune
