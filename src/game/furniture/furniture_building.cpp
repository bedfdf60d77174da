/*
 * Turns a catalogue entry into the child objects of a piece. CreateParts picks the view for the
 * piece's direction, copies the size and purpose, and has the helpers add sprites, lights,
 * footprints and spots. SetSortList and SetRegion later gather the components made here, so they
 * have to run after it. A piece for show gets its sprites and perhaps a touch area, but none of
 * the rest.
 */
#include "game/data/material_data.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/light_object.h"
#include "game/scene/route_node.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

using PartsList = FurnitureData::PartsList;

Ref<Object> AddChild(Ref<Object> parent, std::string name, Layer layer) {
  const Ref<Object> child = Object::Create(std::move(name), parent);
  child->layer = layer;
  return child;
}

// Counts up before naming, so numbers start at 1: "shadow_" with a count of 0 gives "shadow_1" and
// leaves the count at 1.
std::string Numbered(const char* name, int& count) { return name + std::to_string(++count); }

void SetBox(Ref<Object> object, const FurnitureData::RegionParts& box) {
  const Ref<BoxCollider> collider = object->Add<BoxCollider>();
  object->position = box.pos;
  collider->offset = box.offset;
  collider->size = box.size;
}

Ref<Object> AddPart(Ref<Object> parent, std::string name, const FurnitureData::Parts& part, MaterialType material) {
  const Ref<Object> object = AddChild(parent, std::move(name), parent->layer);
  MaterialData::SetMaterial(material, object->Add<SpriteRenderer>());
  object->Add<FurnitureParts>()->Set(part);
  return object;
}

void AddSprites(Ref<Object> piece, const PartsList& view) {
  int shadows = 0;
  for (const FurnitureData::Parts& part : view.list) {
    if (part.type == FurnitureSortType::Shadow)
      AddPart(piece, Numbered("shadow_", shadows), part, MaterialType::Overlay);
    if (part.type != FurnitureSortType::Parent) continue;
    const Ref<Object> parent = AddPart(piece, part.name, part, MaterialType::Character);
    // The whole list is searched for each parent, so a child may stand before its parent in the
    // catalogue. A parent with relation id 2 takes the children with id 2, and a child whose id no
    // parent has is not made.
    for (const FurnitureData::Parts& child : view.list) {
      if (child.type != FurnitureSortType::Child || child.relation_id != part.relation_id) continue;
      AddPart(parent, child.name, child, MaterialType::Character);
    }
  }
}

void AddLights(Ref<Object> piece, const PartsList& view) {
  int count = 0;
  for (const FurnitureData::LightParts& light : view.light_list) {
    const Ref<Object> object = AddChild(piece, Numbered("light_", count), piece->layer);
    object->position = light.pos;
    const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
    renderer->mode = DrawMode::Sliced;
    renderer->material = Material::Find("glow");
    const Ref<LightObject> lamp = object->Add<LightObject>();
    lamp->renderer = renderer;
    // The lamp starts at an alpha of 0. SetTerritory decides later, by the time zone, whether it
    // lights up.
    lamp->SetData(light.sprite, light.size, light.color.WithAlpha(0), 0, light.lightup_alpha);
  }
}

void AddFootprints(Ref<Object> piece, const PartsList& view) {
  int count = 0;
  for (const FurnitureData::RegionParts& box : view.region_list) {
    const Ref<Object> object = AddChild(piece, Numbered("region_", count), Layer::Furniture);
    SetBox(object, box);
    object->Add<Region>();
  }
}

void AddSpots(Ref<Object> piece, const PartsList& view) {
  int count = 0;
  for (const FurnitureData::RegionSpot& spot : view.spots) {
    const Ref<Object> object = AddChild(piece, Numbered("spot_", count), Layer::FurnitureSpot);
    // Set here as well as in SetBox, because a spot without a collider skips that call and still
    // needs its place.
    object->position = spot.region.pos;
    if (!spot.unuse_collider) SetBox(object, spot.region);
    const Ref<RegionUpper> region = object->Add<RegionUpper>();
    region->unuse_collider = spot.unuse_collider;
    region->relation_id = spot.relation_id;
    // Without uses there is no RouteNode, so the spot adds no route to the territory.
    if (spot.nodes.empty()) continue;
    const Ref<RouteNode> node = object->Add<RouteNode>();
    node->motion = spot.motion;
    for (const auto& use : spot.nodes)
      node->AddPurpose(use.purpose, -1, {}, {use.dir, use.pose, spot.relation_id, use.pos_offset});
  }
}

}  // namespace

void Furniture::CreateParts(bool ui, bool touchable) {
  const FurnitureData::PartsData& item = FurnitureData::GetPartsData(type, id);
  const PartsList& view = item.set[dir];
  // Thrown before any child is made. ExistDirData reads the same flag, so a caller can ask first.
  if (!view.reg) throw ContentError(Owner()->name + " cannot face " + std::string(EnumName(dir)));
  width = item.width;
  height = item.height;
  default_purpose = item.default_purpose;

  AddSprites(Owner(), view);
  SetDir(dir, Owner());
  if (touchable && view.touch_collider.use) {
    const Ref<Object> area = AddChild(Owner(), "touch", Layer::MainContents);
    SetBox(area, view.touch_collider.region);
    area->Add<TouchEvent>();
  }
  // Comes after the touch area, because Create looks for one on a piece for show too.
  if (ui) return;
  AddLights(Owner(), view);
  AddFootprints(Owner(), view);
  AddSpots(Owner(), view);
  if (item.clip.empty()) return;
  const Ref<ClipPlayer> player = Owner()->Add<ClipPlayer>();
  player->files = {ClipFile::Find(item.clip)};
  // Plays the first clip of the file, which therefore has to hold at least one.
  player->Play(player->files[0].Clips().at(0).name);
}

}  // namespace kobalune
