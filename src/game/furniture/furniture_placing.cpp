/*
 * Carries a piece through the states None, Select and Carry while the player moves it. Lift takes
 * it out of its territory and spot, each movement calls CheckSafeRegion, and SetDown gives it a
 * spot or territory again. Collision events keep other_spots up to date meanwhile, and the fit
 * check and the final placing both read that list. The marker holds the latest verdict, which the
 * controller's buttons show.
 */
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_controller.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"
#include "game/ui/region_marker.h"

namespace kobalune {
namespace {

// A held piece answers touches before anything else.
constexpr float kHeldDepth = -1.5F;
// In the order of Dir: down, up, left, right.
constexpr EnumArray<Dir, Vec2> kSteps = {{{{0, -0.01F}, {0, 0.01F}, {-0.01F, 0}, {0.01F, 0}}}};

bool HasRoomFor(const FurnitureSpot& spot, const Corner& footprint) {
  // A figure blocks the whole spot, while standing pieces block only where footprints overlap, so
  // several small ones can share it.
  if (spot.node && spot.node->character) return false;
  return std::none_of(spot.put_furnitures.begin(), spot.put_furnitures.end(),
                      [&](const Ref<Furniture>& standing) { return standing->Overlap(footprint); });
}

}  // namespace

void Furniture::SetSelectMode(bool lifted) { lifted ? Lift() : SetDown(); }

void Furniture::Lift() {
  state = State::Select;
  Raise(kLift, kHeldDepth);
  // Its contact with the spot that it stood on began at rest, when contacts are not noted.
  other_spots.clear();
  if (stay_spot) other_spots.push_back(stay_spot);
  // Clears stay_spot, so the spot had to be noted above.
  LeaveSpot();
  // Kept before SetTerritory replaces it: the fit check tries this territory first.
  now_territory = territory;
  RemoveFromTerritory();
  SetTerritory(m->GetTerritory(TerritoryType::MakeoverCarry));
  region_marker = RegionMarker::Create(m, this);
  region_marker->SetOrder(renderers.front()->order, renderers.back()->order);
  // Needs the marker and now_territory, both set above.
  CheckSafeRegion();
}

// Where nothing takes the piece, it goes back into the territory that it was lifted from.
void Furniture::SetDown() {
  state = State::None;
  // Reverses the lift before any spot or territory is sought.
  Raise(-kLift, 0);
  territory->RemoveFurniture(this);
  const Ref<Spot> spot = GetFitInSpot();
  if (spot) PutSpot(spot);
  // A piece on a spot belongs to the territory of the piece that carries it.
  const Ref<Territory> next = spot ? spot->furniture->territory : SearchTerritory();
  AddToTerritory(next ? next : prev_territory);
  now_territory = nullptr;
  DeleteMarker();
  // Must follow DeleteMarker, which resets the material to Character and would overwrite the
  // indoor one.
  SelectMaterial();
}

// Only the sprites rise: the shadows and the footprint stay on the floor.
void Furniture::Raise(float distance, float depth) {
  Owner()->position.y += distance;
  Owner()->z = depth;
  // Shadows and region hang under the piece, so moving them by the opposite amount cancels its
  // rise. A negative distance undoes an earlier call.
  for (const Ref<FurnitureParts>& shadow : shadows) shadow->Owner()->position.y -= distance;
  region->Owner()->position.y -= distance;
}

void Furniture::OnTouch() {
  if (!FurnitureController::instance || state != State::None || !IsOpenSpot()) return;
  // Register refuses while another piece is held, and then no sound plays.
  if (FurnitureController::instance->Register(this)) Sound::PlaySe(SeType::Character_Touch);
}

// A piece that faces right is mirrored, and its cursor with it.
void Furniture::SetCursor() {
  RemoveCursor();
  cursor = Utils::Load("Prefab/Common/furniture_dir", Owner());
  const Box body = Box::Around(touch->Owner()->position + touch->GetColliderOffset(), touch->GetColliderSize());
  if (dir == Dir::Down) {
    cursor->rotation = 90;
    // The floor lies kLift below the raised sprites, so the cursor goes that much lower to clear
    // the footprint.
    cursor->position = {body.Center().x, body.min.y - kLift};
  } else if (dir == Dir::Up) {
    cursor->rotation = 270;
    cursor->position = {body.Center().x, body.max.y};
  } else {
    cursor->position = {body.min.x, body.Center().y};
  }
}

void Furniture::RemoveCursor() { kobalune::Destroy(std::exchange(cursor, {})); }

void Furniture::OnCarryStart() {
  if (state != State::Select) return;
  state = State::Carry;
  // Remembers where the piece was gripped, so that it does not jump to the finger at the first
  // movement.
  touch_offset = touch->param.pos - Owner()->WorldPosition();
  FurnitureController::instance->SetButtonCarry();
}

void Furniture::OnCarry() {
  if (state != State::Carry) return;
  Owner()->position = Utils::Ceil3rd(m->Owner()->ToLocal(touch->param.pos - touch_offset));
  CheckSafeRegion();
}

void Furniture::OnCarryEnd() {
  if (state != State::Carry) return;
  // The verdict must be fresh before SetButtonSelected reads it to enable the set button.
  CheckSafeRegion();
  state = State::Select;
  FurnitureController::instance->SetButtonSelected();
}

void Furniture::OnMove(Dir towards) {
  if (state != State::Select) return;
  Owner()->position += kSteps[towards];
  CheckSafeRegion();
  FurnitureController::instance->SetButtonSelected();
}

void Furniture::CheckSafeRegion() {
  // Runs first because it may change now_territory, whose type the marker gets when the piece does
  // not fit.
  const bool fits = MayBeSetDown();
  SetMaterial(fits ? MaterialType::CharacterNoLighting : MaterialType::UIOutlineRed);
  region_marker->SetAvailable(fits, fits ? TerritoryType::MakeoverBottom : now_territory->type);
}

bool Furniture::IsAvailableSetting() const { return region_marker && region_marker->availabled; }

// Also notes the territory that the piece has been carried into.
bool Furniture::MayBeSetDown() {
  // A spot that holds the footprint decides alone; territory and overlap are not looked at.
  if (const Ref<Spot> spot = GetFitInSpot()) return HasRoomFor(*spot, GetCorner());
  // The present territory is preferred, and others are searched only when it no longer takes the
  // piece. If none does, the last one stays noted.
  if (!now_territory->IsAvailable(Ref<Furniture>(this), GetCorner())) {
    const Ref<Territory> found = SearchTerritory();
    if (!found) return false;
    now_territory = found;
  }
  const Ref<Furniture> other = OverlapFurniture();
  if (!other) return true;
  const bool fixed = other->width == -1 && Data::instance->main_place == Place::VILLA_AREA;
  // Only a carpet may overlap another piece, and in the villa area not one whose width is -1.
  return type == Type::Carpet && !fixed;
}

Ref<FurnitureSpot> Furniture::GetFitInSpot() const {
  // The list runs from the lowest piece upwards, so where spots overlap, the one on the lowest
  // piece is chosen.
  for (const Ref<Spot>& spot : other_spots) {
    if (spot && spot->Holds(*this)) return spot;
  }
  return {};
}

Ref<Territory> Furniture::SearchTerritory() {
  for (const Ref<Territory>& candidate : m->after_move_territory) {
    if (candidate->IsAvailable(Ref<Furniture>(this), GetCorner())) return candidate;
  }
  return {};
}

Ref<Furniture> Furniture::OverlapFurniture() {
  for (const Ref<Territory>& candidate : m->after_move_territory) {
    if (const Ref<Furniture> other = candidate->OverlapFurniture(Ref<Furniture>(this))) return other;
  }
  return {};
}

void Furniture::OccurCollisionEnter(Ref<Region> /*own*/, Ref<Entity> other, Ref<BoxCollider> collider) {
  if (state == State::None || other == this) return;
  const Ref<Spot> spot = GetOtherSpot(collider);
  if (!spot) return;
  // Dropping the known entry keeps each spot listed once, and dropping dead ones matters because
  // the sort below reads every spot's furniture.
  other_spots.RemoveIf([&](const Ref<Spot>& known) { return !known || known == spot; });
  other_spots.push_back(spot);
  // With carriers at heights 0.2 and -0.5, the one at -0.5 comes first.
  std::stable_sort(other_spots.begin(), other_spots.end(), [](const Ref<Spot>& a, const Ref<Spot>& b) {
    return a->furniture->Owner()->position.y < b->furniture->Owner()->position.y;
  });
}

void Furniture::OccurCollisionExit(Ref<Region> /*own*/, Ref<Entity> other, Ref<BoxCollider> collider) {
  if (state != State::None && other != this) other_spots.Remove(GetOtherSpot(collider));
}

void Furniture::DeleteMarker() {
  // Without a marker the material is left as it is.
  if (!region_marker) return;
  SetMaterial(MaterialType::Character);
  DestroyOwner(region_marker);
  region_marker = nullptr;
}

}  // namespace kobalune
