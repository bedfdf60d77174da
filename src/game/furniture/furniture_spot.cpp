/*
 * Links a region on a piece with its optional route node, tests whether a smaller piece fits on
 * it, and works out the sort offsets for whatever rests there. Both offsets are measured against
 * the parent part that shares a relation id, and are 0 if there is none.
 */
#include "game/furniture/furniture_spot.h"

#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"

namespace kobalune {
namespace {

constexpr float kJustInFront = 0.01F;

Ref<FurnitureParts> ParentPart(const Furniture& piece, int relation_id) {
  for (const Ref<FurnitureParts>& part : piece.sort_targets) {
    if (part->relation_id == relation_id) return part;
  }
  return {};
}

}  // namespace

FurnitureSpot::FurnitureSpot(int index, Ref<Furniture> owner, Ref<RegionUpper> spot_region)
    : id(index),
      furniture(owner),
      region(spot_region),
      node(region->Owner()->Get<RouteNode>()),
      relation_id(region->relation_id) {
  region->SetLayer(Layer::FurnitureSpot);
  region->SetEntity(owner->m ? owner->m->Owner() : nullptr, owner);
  if (!node) return;
  node->Init(owner->m);
  node->SetFurniture(owner);
}

void FurnitureSpot::SetEnabled(bool on) const { region->SetEnabled(on); }

bool FurnitureSpot::Holds(const Furniture& piece) const {
  // A region whose collider is out of use holds nothing.
  return !region->unuse_collider && region->GetCorner().FitIn(piece.GetCorner());
}

float FurnitureSpot::SortOffset(Purpose purpose) const {
  const RouteAction* served = node ? node->GetAction(purpose) : nullptr;
  const RouteAction action = served != nullptr ? *served : RouteAction();
  const Ref<FurnitureParts> part = ParentPart(*furniture, action.relation_id);
  if (!part) return 0;
  const Vec2 seat = furniture->Owner()->ToWorld({0, region->Owner()->position.y + action.pos_offset.y});
  // With the part at 1.0 and the seat at 1.3 this gives -0.31, which brings the seat's height to
  // 0.99, just below the part.
  return part->Owner()->WorldPosition().y - seat.y - kJustInFront;
}

float FurnitureSpot::SortOffset(Ref<FurnitureParts> other) const {
  const Ref<FurnitureParts> part = ParentPart(*furniture, relation_id);
  if (!part) return 0;
  const float gap = part->SortTarget() - other->Owner()->WorldPosition().y;
  // With the target at 0.5, a part at 0.8 has a gap of -0.3 and gets -0.31, ending at 0.49. One at
  // 0.4 is already lower and needs no offset.
  return gap <= 0 ? gap - kJustInFront : 0;
}

}  // namespace kobalune
