/*
 * Manages who uses the spots of a piece: figures through the route nodes, smaller pieces through
 * PutSpot and LeaveSpot. Both mark the node as used and shift sort offsets, so each taking has a
 * matching release that sets the offsets back to 0. A standing piece is recorded on both sides, in
 * its stay_spot and in the spot's put_furnitures, and the two must change together.
 */
#include "game/characters/character.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/route_node.h"

namespace kobalune {

Ref<FurnitureSpot> Furniture::SetCharacter(Ref<Character> figure, Purpose purpose) {
  Ref<Spot> nearest;
  float shortest = 0;
  for (const auto& spot : spots) {
    if (!spot->node || !spot->node->Contains(purpose, -1) || spot->node->IsOccupied(figure)) continue;
    const float distance = Distance(figure->Owner()->position, spot->node->CharacterPos(purpose));
    // Of two spots equally far away, the earlier one is kept.
    if (nearest && distance >= shortest) continue;
    nearest = spot.get();
    shortest = distance;
  }
  if (!nearest) return {};
  // Reached only with a free spot; otherwise the figure is left unchanged.
  nearest->node->Use(figure);
  figure->sort_offset = nearest->SortOffset(purpose);
  return nearest;
}

void Furniture::DelCharacter(Ref<Spot> spot) {
  if (!spot || !spot->node) return;
  // Read before Release, while the node still names its figure.
  const Ref<Character> figure = spot->node->character;
  if (figure) figure->sort_offset = 0;
  spot->node->Release(figure);
}

void Furniture::ReleaseSpotAll() {
  for (const auto& spot : spots) DelCharacter(spot.get());
}

Ref<FurnitureSpot> Furniture::IsMySpot(Ref<Route> route) const {
  for (const auto& spot : spots) {
    if (spot->node && spot->node == route) return spot.get();
  }
  return {};
}

bool Furniture::SpotExist(Purpose purpose, int node_id) const {
  for (const auto& spot : spots) {
    if (spot->node) return spot->node->Contains(purpose, node_id);
  }
  return false;
}

// One free spot with a node is enough, so a piece without spots is never free.
bool Furniture::IsFreeSpot() const {
  return std::any_of(spots.begin(), spots.end(), [](const auto& spot) {
    return spot->node && !spot->node->IsOccupied() && spot->put_furnitures.empty();
  });
}

// Every spot must be empty, including those without a node. A piece without spots therefore counts
// as open and can be picked up.
bool Furniture::IsOpenSpot() const {
  return std::all_of(spots.begin(), spots.end(), [](const auto& spot) {
    return spot->put_furnitures.empty() && !(spot->node && spot->node->IsOccupied());
  });
}

// A figure on the spot refuses the piece.
void Furniture::PutSpot(Ref<Spot> spot) {
  // Has to come first: it resets reference_unique_id to -1, which would wipe the id set next.
  LeaveSpot();
  reference_unique_id = spot->furniture->unique_id;
  if (spot->node && spot->node->IsOccupied(spot->furniture)) return;
  if (spot->node) spot->node->Use(Ref<Furniture>(this));
  for (const Ref<FurnitureParts>& part : sort_targets) part->sort_offset = spot->SortOffset(part);
  spot->put_furnitures.push_back(this);
  stay_spot = spot;
}

void Furniture::LeaveSpot() {
  // Reset even when the piece stands on no spot.
  reference_unique_id = -1;
  if (!stay_spot) return;
  // The node and the spot's list are cleared while stay_spot still points to them.
  if (stay_spot->node) stay_spot->node->Release(Ref<Furniture>(this));
  stay_spot->put_furnitures.Remove(this);
  stay_spot = nullptr;
  sort_offset = 0;
  for (const Ref<FurnitureParts>& part : sort_targets) part->sort_offset = 0;
}

Ref<FurnitureSpot> Furniture::GetFitInSpot(Ref<Furniture> other_furniture) const {
  for (const auto& spot : other_furniture->spots) {
    if (spot->Holds(*this)) return spot.get();
  }
  return {};
}

// Goes from the collider to its region, from there to the piece it belongs to, and then looks for
// the spot with that very region. Colliders that are not a spot's region give null.
Ref<FurnitureSpot> Furniture::GetOtherSpot(Ref<BoxCollider> collider) {
  const Ref<RegionUpper> upper = collider ? collider->Owner()->Get<RegionUpper>() : nullptr;
  const Ref<Furniture> owner = upper ? upper->entity.As<Furniture>() : nullptr;
  if (!owner) return {};
  for (const auto& spot : owner->spots) {
    if (spot->region == upper) return spot.get();
  }
  return {};
}

// A resting piece that finds itself wholly on a spot stands on it.
void Furniture::OccurCollisionStay(Ref<Region> own, Ref<Entity> other, Ref<BoxCollider> collider) {
  // Once the piece stands on a spot, stay_spot ends the work here on later calls. Lifted pieces
  // are left to the enter and exit events.
  if (own != region || other == this || state != State::None || stay_spot) return;
  const Ref<Spot> spot = GetOtherSpot(collider);
  if (!spot || spot->furniture->state != State::None || !spot->Holds(*this)) return;
  PutSpot(spot);
  RemoveFromTerritory();
  // The piece follows its carrier into that territory, as it does when set down by hand.
  AddToTerritory(spot->furniture->territory);
}

}  // namespace kobalune
