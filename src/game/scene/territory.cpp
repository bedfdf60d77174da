/*
 * Sets up one region of a scene and keeps track of what is in it: rects, figures, furniture,
 * shadows and lights. Adding or removing a figure or piece also enters or withdraws its drawn
 * parts and shadows, so the two calls must mirror each other. Lights are switched by callbacks
 * registered with DateManager. The manager holds a required piece for a furniture type, which this
 * code fills in when furniture arrives and replaces when it is to go.
 */
#include "game/scene/territory.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/date_manager.h"
#include "game/scene/light_object.h"
#include "game/scene/manager.h"
#include "game/scene/territory_rect.h"

namespace kobalune {

KOBALUNE_COMPONENT(Territory);

void Territory::Declare(Fields& fields) {
  fields("type", type);
  fields("id", id);
  fields("sort_id", sort_id);
  // A negative sort id falls back to `id`, which therefore has to be read first.
  if (sort_id < 0) sort_id = id;
  fields("least_order", least_order);
  fields("deny_vehicle", deny_vehicle);
  fields("bg_prefab", bg_prefab);
  fields("bottom_line_territories", bottom_line_territories);
  fields("oil_control_territory", oil_control_territory);
}

void Territory::Init(Ref<Manager> manager) {
  // Comes first, because the rects and lights are initialised with it. InitRects and the lookup of
  // `bg` must also precede UnlockSkyTerrace, which changes both.
  m = manager;
  InitRects();
  bg = Owner()->Find("Bg");
  if (bg && bg_prefab) bg_prefab.Instantiate(bg);
  UnlockSkyTerrace();
  GatherBg();
  InitRoute();
  InitLights();
  InitBottomLines();
  const Ref<Object> authored_shadows = Owner()->Find("Shadow");
  if (type == Type::Shadow && authored_shadows) Utils::SetList(authored_shadows, shadows);
}

void Territory::InitRects() {
  for (const Ref<TerritoryRect>& rect : Owner()->Gather<TerritoryRect>()) {
    rect->Init(m);
    if (rect->available == TerritoryRect::Available::Inside) territory_inside.push_back(rect);
    if (rect->available == TerritoryRect::Available::Outside) territory_outside.push_back(rect);
    // Only the first outline counts; further ones are ignored.
    if (rect->available == TerritoryRect::Available::Outline && !outline) outline = rect;
  }
  if (!outline) Utils::Error("need outline territory");
}

void Territory::UnlockSkyTerrace() {
  if (type != Type::SkyTerrace && type != Type::Outside) return;
  // Applies only to the store scene of this area, once the saved release value is 1.
  if (m->scene_type != SceneType::Store || m->area != Area::MOUNTAINOUS || m->data->sky_terrace_release != 1) return;
  // One release changes two territories: the terrace loses its `outside_levellock` rect, and the
  // outside shows the steps in place of the rock.
  if (type == Type::SkyTerrace) {
    territory_outside.RemoveIf([](Ref<TerritoryRect> hole) { return hole->Owner()->name == "outside_levellock"; });
  } else {
    bg->Child("steps")->SetActive(true);
    bg->Child("terrace_rock")->SetActive(false);
  }
}

void Territory::AddCharacter(Ref<Character> figure) {
  characters.push_back(figure);
  // The figure is listed here, but sorted by the territory that GetOilControlTerritory gives.
  // RemoveCharacter has to withdraw it from that same one.
  GetOilControlTerritory()->AddSortObject(figure);
  AddShadowOutside(figure->shadow);
}

void Territory::RemoveCharacter(Ref<Character> figure) {
  characters.Remove(figure);
  GetOilControlTerritory()->RemoveSortObject(figure);
  RemoveShadowOutside(figure->shadow);
}

void Territory::AddFurniture(Ref<Furniture> piece) {
  // Clears out an empty reference before the new piece goes in.
  furnitures.Remove({});
  furnitures.push_back(piece);
  for (const auto& parts : piece->sort_targets) AddFurnitureParts(piece->type, parts);
  for (const auto& parts : piece->shadows) AddFurnitureShadow(parts);
  // A piece being carried is not yet placed, so it does not become the required one. Otherwise the
  // first piece of its type does, and later ones leave it in place.
  const bool carried = type == Type::Carry || type == Type::MakeoverCarry;
  if (!carried && !m->RequiredFurniture(piece->type)) m->SetRequiredFurniture(piece);
}

void Territory::RemoveFurniture(Ref<Furniture> piece) {
  furnitures.Remove(piece);
  for (const auto& parts : piece->sort_targets) RemoveFurnitureParts(piece->type, parts);
  for (const auto& parts : piece->shadows) RemoveFurnitureShadow(parts);
}

// True means that the piece can go: either it is not the required one, or another has taken over
// that role. False means that no replacement was found, and the manager keeps the piece as
// required.
bool Territory::RemoveRequiredFurniture(Ref<Furniture> piece) {
  if (m->RequiredFurniture(piece->type) != piece) return true;
  const Ref<Furniture> replacement = SearchReplacementFurniture(piece->type);
  if (replacement) m->SetRequiredFurniture(replacement);
  return static_cast<bool>(replacement);
}

Ref<Furniture> Territory::SearchReplacementFurniture(FurnitureType furniture_type) const {
  const Ref<Furniture> required = m->RequiredFurniture(furniture_type);
  // Looks through the manager's `after_move_territory` list, not just this territory.
  for (const Ref<Territory>& territory : m->after_move_territory) {
    for (const Ref<Furniture>& piece : territory->furnitures) {
      if (piece && piece->type == furniture_type && piece != required) return piece;
    }
  }
  return nullptr;
}

void Territory::InitLights() {
  const List<Ref<LightObject>> authored = Owner()->Gather<LightObject>();
  // Initialised before AddLightObject reads their renderers.
  for (const Ref<LightObject>& light : authored) light->Init(m);
  AddLightObject(authored);
  // The callbacks go through the list at the time they fire, so lights added later are switched
  // too.
  DateManager::Add(TimeZone::Morning, {this, [this] { SwitchLights(&LightObject::LightDown); }});
  DateManager::Add(TimeZone::Daytime, {this, [this] { SwitchLights(&LightObject::LightDownImmediate); }});
  DateManager::Add(TimeZone::Night, {this, [this] { SwitchLights(&LightObject::LightUp); }});
}

// Fills two lists side by side, the lights and their renderers; RemoveLightObject has to take from
// both.
void Territory::AddLightObject(const List<Ref<LightObject>>& lights) {
  for (const Ref<LightObject>& light : lights) {
    lightings.push_back(light);
    light_object.push_back(light->renderer);
  }
}

void Territory::RemoveLightObject(const List<Ref<LightObject>>& lights) {
  for (const Ref<LightObject>& light : lights) {
    lightings.Remove(light);
    // An empty reference has no renderer to look up.
    if (light) light_object.Remove(light->renderer);
  }
}

void Territory::SwitchLights(void (LightObject::*change)()) {
  // Empty references go first, as the call below dereferences each entry.
  lightings.RemoveIf([](Ref<LightObject> light) { return !light; });
  for (const Ref<LightObject>& light : lightings) (*light.*change)();
}

void Territory::SetEnabledLightObject(bool on) {
  for (const Ref<LightObject>& light : lightings) {
    if (light) light->SetEnabled(on);
  }
}

void Territory::ShutdownLightObject() { SwitchLights(&LightObject::Shutdown); }

void Territory::SlideDoor(bool open) {
  const Ref<Object> door = Owner()->Find("Bg/store_door");
  const Ref<ClipPlayer> player = door ? door->Get<ClipPlayer>() : nullptr;
  // Both directions use one clip, with 1 and 0 for opening and -1 and 1 for closing. Without a
  // door or its player nothing happens.
  if (player) player->Play("SlideDoor", open ? 1 : -1, open ? 0 : 1);
}

}  // namespace kobalune
