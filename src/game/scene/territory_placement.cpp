/*
 * Decides whether a figure or a piece of furniture may stand on a box, and finds the furniture
 * that a box touches. The answers rest on the cached corners of the rectangles, so these must be
 * up to date whenever something has moved.
 */
#include "game/scene/territory.h"

#include "game/characters/character.h"
#include "game/furniture/furniture.h"
#include "game/scene/territory_rect.h"

namespace kobalune {

const Corner& Territory::OutlineTerritory() const { return outline->corner; }

bool Territory::IsAvailable(Ref<Character> figure, const Corner& box) const {
  if (deny_vehicle && figure->HasVehicleItem() != ItemType::None) return false;
  if (outline->IsDeny(figure->type, figure->id)) return false;
  for (const Ref<TerritoryRect>& hole : territory_outside) {
    // The whole box is tested here, since a small hole could lie between the four vertices checked
    // below.
    if (!hole->allow_character && hole->Overlap(box)) return false;
  }
  // The box may straddle several rectangles, as long as each of its corners is on one.
  for (const Vec2 vertex : box.GetVertex()) {
    const auto holds = [vertex](Ref<TerritoryRect> rect) { return rect->OverlapPoint(vertex); };
    if (!holds(outline) && std::none_of(territory_inside.begin(), territory_inside.end(), holds)) return false;
  }
  return true;
}

bool Territory::IsAvailableForCarry(Ref<Character> figure, const Corner& box) const {
  return !outline->deny_carrying && IsAvailable(figure, box);
}

bool Territory::IsAvailable(Ref<Furniture> piece, const Corner& box) const {
  for (const Ref<TerritoryRect>& hole : territory_outside) {
    if (!hole->IsAllow(piece->type) && hole->Overlap(box)) return false;
  }
  // Furniture has to fit into the outline alone; the extra ground in territory_inside counts for
  // figures only.
  return outline->IsAvailable(box);
}

Ref<Furniture> Territory::OverlapFurniture(Ref<Furniture> piece) const {
  return OverlapPointFurniture(piece->region->GetCorner(), piece);
}

Ref<Furniture> Territory::OverlapPointFurniture(const Corner& box, Ref<Furniture> ignores) const {
  for (const Ref<Furniture>& piece : furnitures) {
    // A listed piece would otherwise collide with its own footprint. The first hit in list order
    // is returned, not the nearest.
    if (piece && piece != ignores && piece->Overlap(box)) return piece;
  }
  return nullptr;
}

void Territory::SetDisabledTerritory() {
  for (const Ref<TerritoryRect>& rect : Owner()->Gather<TerritoryRect>()) {
    // The size goes too, so a later ResetTerritoryCorner still gives an empty box.
    rect->size = {};
    rect->corner.Clear();
  }
}

void Territory::ResetTerritoryCorner() {
  for (const Ref<TerritoryRect>& rect : Owner()->Gather<TerritoryRect>()) rect->SetCorner();
}

}  // namespace kobalune
