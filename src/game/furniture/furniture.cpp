/*
 * Builds a piece of furniture, binds it to a territory and takes it out again. Create makes the
 * object and its parts and sorts them into lists; a piece that is not just for show then gets its
 * footprint, spots, territory and touch area. The order counts: SetSortList gathers the parts and
 * lights that SetTerritory switches, and SetRegion makes the spots whose nodes SetRoute gives to
 * the territory. Destroy gives back the routes, lights and day callbacks before the object itself
 * goes.
 */
#include "game/furniture/furniture.h"

#include <numeric>

#include "game/data/converter.h"
#include "game/data/data.h"
#include "game/data/furniture_data.h"
#include "game/data/layout_data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/date_manager.h"
#include "game/scene/field.h"
#include "game/scene/light_object.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

bool IsDay(TimeZone zone) { return zone == TimeZone::Morning || zone == TimeZone::Daytime; }

bool IsShopScreen(Ref<Manager> manager) {
  const Ref<Field> screen = manager.As<Field>();
  return screen && screen->type == FieldType::Shop;
}

}  // namespace

KOBALUNE_COMPONENT(Furniture);

Ref<Furniture> Furniture::Create(Ref<Manager> manager, Type type, int id, Dir dir, Vec2 pos, int territory_id,
                                 bool ui) {
  const Ref<Object> object = Object::Create(Converter::FurnitureStr(type) + "_" + std::to_string(id), manager->Owner());
  object->position = pos;
  const Ref<Furniture> piece = object->Add<Furniture>();
  piece->Init(manager, type, id);
  piece->dir = dir;
  piece->CreateParts(ui, true);
  piece->SetSortList();
  if (ui) {
    // A piece for show only exposes its touch area. The callbacks for carrying are added by
    // SetTouchCollider, which it does not go through.
    if (object->Find("touch")) piece->touch = object->Get<TouchEvent>("touch");
  } else {
    piece->SetRegion(true);
    piece->AddToTerritory(manager->territories[territory_id]);
    piece->SetTouchCollider();
  }
  piece->SelectMaterial();
  return piece;
}

Ref<Furniture> Furniture::Create(Ref<Manager> manager, Type type, int id, Dir dir, Vec2 pos, int territory_id,
                                 int unique_id, int reference_unique_id, bool ui) {
  const Ref<Furniture> piece = Create(manager, type, id, dir, pos, territory_id, ui);
  piece->unique_id = unique_id;
  piece->reference_unique_id = reference_unique_id;
  return piece;
}

Ref<Furniture> Furniture::CreateForShow(Ref<Manager> screen, Type type, int id) {
  const FurnitureData::PartsData& item = FurnitureData::GetPartsData(type, id);
  // The territory id of -1 is not used as an index, because a piece for show skips the branch that
  // reads the manager's territories.
  const Ref<Furniture> piece = Create(screen, type, id, item.ui_dir, {0, item.ui_pos_y}, -1, true);
  piece->FieldMask(MaterialType::CharacterNoLighting);
  return piece;
}

bool Furniture::ExistDirData(Type type, int id, Dir dir) { return FurnitureData::GetPartsData(type, id).set[dir].reg; }
int Furniture::GetSaleArea(Type type, int id) { return FurnitureData::GetPartsData(type, id).area; }

std::vector<Sprite> Furniture::SpritesAt(int area) {
  std::vector<Sprite> sprites;
  // Without loaded data the loop does not run and the list comes back empty.
  for (int slot = 0; Data::instance && slot < LayoutAreaInfo::kSlots; ++slot) {
    const LayoutInfo* piece =
        area < 0 ? Data::instance->GetFurnitureLayoutData(slot) : Data::instance->GetFurnitureLayoutData(area, slot);
    if (piece == nullptr) continue;
    const FurnitureData::PartsList& view = FurnitureData::GetPartsData(piece->type, piece->id).set[piece->dir];
    for (const FurnitureData::Parts& part : view.list) sprites.push_back(part.sprite);
    for (const FurnitureData::LightParts& light : view.light_list) sprites.push_back(light.sprite);
  }
  // Parts without a drawing are dropped. A drawing that several parts share stays in the list once
  // for each.
  std::erase(sprites, Sprite());
  return sprites;
}

void Furniture::Declare(Fields& fields) {
  Entity::Declare(fields);
  fields("type", type);
  fields("id", id);
  fields("dir", dir);
  fields("width", width);
  fields("default_purpose", default_purpose);
  fields("from_catalogue", from_catalogue);
}

void Furniture::OnCreate() {
  // Only a scene's piece can have this flag on. A piece from Create keeps it false, so its parts
  // are not built twice.
  if (from_catalogue) CreateParts(false, false);
}

void Furniture::Init(Ref<Manager> manager, Type piece_type, int piece_id) {
  m = manager;
  type = piece_type;
  id = piece_id;
}

void Furniture::SetSortList() {
  using enum FurnitureSortType;
  const List<Ref<FurnitureParts>> parts = Owner()->Gather<FurnitureParts>();
  sort_targets = shadows = specific_parts = {};
  renderers.clear();
  for (const Ref<FurnitureParts>& part : parts) {
    if (part->specific != FurnitureSpecific::None) specific_parts.push_back(part);
    if (part->type == Shadow) {
      // Shadows are numbered in the order they are found, the first 0 and the second 1, since the
      // count is read before the push. Parents are numbered by their relation id instead.
      part->SetList(shadows.Count());
      shadows.push_back(part);
    } else if (part->type == Parent) {
      part->SetList(part->relation_id);
      sort_targets.push_back(part);
      if (part->Renderer()) renderers.push_back(part->Renderer());
    }
  }
  // A second pass, so that the children's renderers follow those of all the parents, wherever they
  // stand in the tree.
  for (const Ref<FurnitureParts>& part : parts) {
    if (part->type == Child) renderers.push_back(part->Renderer());
  }

  lights = Owner()->Gather<LightObject>();
  for (const Ref<LightObject>& light : lights) light->Init(m);
  if (!lights.empty()) m->GetTerritory(TerritoryType::LightUpper)->AddLightObject(lights);
}

void Furniture::SetRegion(bool init_spot) {
  // With init_spot the old spots are destroyed and new ones are numbered from 0. Without it they
  // are kept, and only the footprint is looked up again.
  if (init_spot) spots.clear();
  region = nullptr;
  for (const Ref<Region>& found : Owner()->Gather<Region>()) {
    if (const Ref<RegionUpper> upper = found.As<RegionUpper>()) {
      if (init_spot) spots.push_back(std::make_unique<Spot>(spots.Count(), this, upper));
      continue;
    }
    found->SetEntity(m ? m->Owner() : nullptr, this);
    // Each plain region is tied to this piece, but only the first becomes the footprint that
    // SetRegionEnabled switches.
    if (!region) region = found;
  }
  if (type == Type::Carpet) SetRegionEnabled(false);
}

// Inside the wagon it is always day.
void Furniture::SetTerritory(Ref<Territory> next) {
  prev_territory = territory;
  territory = next;
  territory->AddFurniture(this);

  const bool indoors = territory->type == TerritoryType::Wagon;
  const TimeZone zone = DateManager::GetTimeZone();
  for (const Ref<LightObject>& light : lights) {
    // In a time zone that is neither day nor night, a piece outside the wagon keeps its lights as
    // they are.
    if (indoors || IsDay(zone)) {
      light->LightDownImmediate();
    } else if (zone == TimeZone::Night) {
      light->LightUp();
    }
    light->disabled = indoors;
  }
  FollowDay(!indoors && !IsShopScreen(m));
}

void Furniture::FollowDay(bool follow) {
  // Keeps the callbacks from being added twice, or removed when they were not added.
  if (follow == follows_day) return;
  follows_day = follow;
  for (const Ref<FurnitureParts>& part : specific_parts) {
    for (const TimeZone zone : {TimeZone::Morning, TimeZone::Daytime, TimeZone::Night}) {
      // Built the same way for adding and removing, since the callback to remove has to match the
      // one that was added.
      const Callback<> look(part, IsDay(zone) ? &FurnitureParts::SetDaytime : &FurnitureParts::SetNight);
      // The callbacks wait for the next change of zone, so the look of the present one is applied
      // at once. A piece placed at night gets SetNight now and all three callbacks for later.
      if (follow && zone == DateManager::GetTimeZone()) look();
      follow ? DateManager::Add(zone, look) : DateManager::Remove(zone, look);
    }
  }
}

void Furniture::SetRoute() {
  for (const auto& spot : spots) {
    if (spot->node) territory->SetRoute(spot->node);
  }
}

void Furniture::SetSpotEnabled(bool on) {
  for (const auto& spot : spots) spot->SetEnabled(on);
}

// A carpet never blocks anything.
void Furniture::SetRegionEnabled(bool on) {
  if (region) region->SetEnabled(on && type != Type::Carpet);
}

// The touch area starts switched off; it only answers while the player is rearranging.
void Furniture::SetTouchCollider() {
  // A touch area that is already set is reported and left alone, without the callbacks below.
  if (touch) return Utils::Error(Owner()->name + " : touch must not be preset");
  const Ref<Object> area = Owner()->Find("touch");
  if (!area) return;
  area->layer = Layer::MainContents;
  touch = area->Get<TouchEvent>();
  touch->ClickUp.Add({this, &Furniture::OnTouch});
  touch->DragStart.Add({this, &Furniture::OnCarryStart});
  touch->Drag.Add({this, &Furniture::OnCarry});
  touch->DragEnd.Add({this, &Furniture::OnCarryEnd});
  touch->SetUseDrag(true);
  touch->SetEnabled(false);
}

void Furniture::SetTouchEnabled(bool on) {
  if (touch) touch->SetEnabled(on);
}

void Furniture::AddToTerritory(Ref<Territory> next) {
  // SetRoute writes to the territory that SetTerritory has just stored, so it has to come second.
  SetTerritory(next);
  SetRoute();
}

void Furniture::RemoveFromTerritory() {
  // Done before the territory is checked, so that the callbacks go even if the piece stands in
  // none.
  FollowDay(false);
  if (!territory) return;
  territory->RemoveFurniture(this);
  for (const auto& spot : spots) {
    if (spot->node) territory->RemoveRoute(spot->node);
  }
}

void Furniture::Destroy() {
  if (territory) territory->RemoveRequiredFurniture(this);
  LeaveSpot();
  RemoveFromTerritory();
  DeleteMarker();
  // The counterpart of AddLightObject in SetSortList. It has to run while the lights still exist,
  // before the object is destroyed.
  if (!lights.empty()) m->GetTerritory(TerritoryType::LightUpper)->RemoveLightObject(lights);
  Owner()->Destroy();
}

}  // namespace kobalune
