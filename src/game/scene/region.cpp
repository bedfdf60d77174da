/*
 * Passes the contacts of a box collider on to the entity that owns it, and reports the footprint
 * as a rectangle. SetEntity must come first, as it supplies the entity, the frame and the collider
 * that the rest uses.
 */
#include "game/scene/region.h"

#include "game/data/utils.h"
#include "game/scene/entity.h"

namespace kobalune {
namespace {

// Null when the other collider carries no Region; the collider itself is passed along too, so the
// contact is still reported.
Ref<Entity> EntityOf(Ref<BoxCollider> collider) {
  const Ref<Region> region = collider ? collider->Owner()->Get<Region>() : nullptr;
  return region ? region->entity : nullptr;
}

}  // namespace

KOBALUNE_COMPONENT(Region);
KOBALUNE_COMPONENT(RegionUpper);

void Region::OnContactEnter(Ref<BoxCollider> other) {
  if (entity) entity->OccurCollisionEnter(this, EntityOf(other), other);
}

void Region::OnContactStay(Ref<BoxCollider> other) {
  if (entity) entity->OccurCollisionStay(this, EntityOf(other), other);
}

void Region::OnContactExit(Ref<BoxCollider> other) {
  if (entity) entity->OccurCollisionExit(this, EntityOf(other), other);
}

void Region::SetEntity(Ref<Object> frame, Ref<Entity> owner) {
  root = frame;
  entity = owner;
  type = Type::Lower;
  collider = Owner()->Get<BoxCollider>();
}

// Calls the virtual overload, so a RegionUpper keeps its own type and collider rule.
void Region::SetEntity(Ref<Object> frame, Ref<Entity> owner, Vec2 pos) {
  SetEntity(frame, owner);
  Owner()->position = pos;
}

void Region::SetEnabled(bool on) {
  if (collider) collider->enabled = on;
}

Corner Region::GetCorner() const { return GetCorner(root->ToLocal(Owner()->WorldPosition())); }

// Without a collider the size is unknown, so an error is logged and an empty rectangle returned.
Corner Region::GetCorner(Vec2 center) const {
  if (collider) return {center, collider->size};
  Utils::Error("no collider");
  return {};
}

void RegionUpper::Declare(Fields& fields) {
  Region::Declare(fields);
  fields("unuse_collider", unuse_collider);
  fields("relation_id", relation_id);
}

// The base call sets the type to Lower and fetches the collider, so both are corrected afterwards.
// Once the collider is dropped, SetEnabled has no effect and GetSize must not be called.
void RegionUpper::SetEntity(Ref<Object> frame, Ref<Entity> owner) {
  Region::SetEntity(frame, owner);
  type = Type::Upper;
  if (unuse_collider) collider = nullptr;
}

}  // namespace kobalune
