/*
 * Applies looks and draw order to a whole piece by passing them on to its parts, shadows and
 * lights, which are held in separate lists. Materials are chosen from the territory in
 * SelectMaterial and spread by CustomMask, while SetMaterial goes straight to the renderers. Draw
 * order is handed along as a running number from one part to the next.
 */
#include "game/data/material_data.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/light_object.h"
#include "game/scene/territory.h"

namespace kobalune {

// Where the place has lit interiors, night does not darken what stands in them.
void Furniture::SelectMaterial() {
  using enum TerritoryType;
  // Without a territory, or where this lighting rule does not apply, the present material stays.
  if (!territory || !IsNeedToNoLighting()) return;
  const bool indoors = territory->type == Wagon || territory->type == Shop || territory->type == OrderSpa;
  CustomMask(MaskMode::None, Owner()->layer, indoors ? MaterialType::CharacterNoLighting : MaterialType::Character);
}

void Furniture::SetMaterial(MaterialType material) {
  for (const Ref<Renderer>& renderer : renderers) MaterialData::SetMaterial(material, renderer);
}

void Furniture::CustomMask(MaskMode mask, Layer layer, MaterialType material) {
  for (const Ref<FurnitureParts>& part : sort_targets) {
    if (part->enabled) part->CustomMask(mask, layer, material);
  }
  for (const Ref<FurnitureParts>& shadow : shadows) {
    // Shadows follow the mask and layer, but None makes them keep their own material.
    if (shadow->enabled) shadow->CustomMask(mask, layer, MaterialType::None);
  }
  for (const Ref<LightObject>& light : lights) {
    light->Owner()->layer = layer;
    light->renderer->mask = mask;
  }
}

void Furniture::FieldMask(MaterialType material) {
  if (region) region->SetLayer(Layer::FieldFurniture);
  CustomMask(MaskMode::Inside, Layer::Field, material);
}

// Returns the next free number. From 10, the shadows share 10, a rear part with a list of three
// takes 11 to 13, a front one with two takes 14 and 15, and 16 comes back.
int Furniture::SetOrderInLayer(int order_in_layer) {
  for (const Ref<FurnitureParts>& shadow : shadows) shadow->SetOrderInLayer(order_in_layer);
  ++order_in_layer;
  // Sorting a copy leaves the order of sort_targets alone.
  List<Ref<FurnitureParts>> parts = sort_targets;
  std::sort(parts.begin(), parts.end(), SortObject::IsBehind);
  for (const Ref<FurnitureParts>& part : parts) order_in_layer = part->SetOrderInLayer(order_in_layer);
  return order_in_layer;
}

void Furniture::SetVisibility(bool visibility) {
  for (const Ref<FurnitureParts>& part : sort_targets) part->SetVisibility(visibility);
  for (const Ref<FurnitureParts>& shadow : shadows) shadow->SetVisibility(visibility);
}

List<Ref<SpriteRenderer>> Furniture::GetSpriteRendererList() const {
  List<Ref<SpriteRenderer>> sprites;
  for (const Ref<Renderer>& renderer : renderers) {
    // Renderers of other kinds, such as particle effects, are left out.
    if (const Ref<SpriteRenderer> sprite = renderer.As<SpriteRenderer>()) sprites.push_back(sprite);
  }
  for (const Ref<FurnitureParts>& shadow : shadows) sprites.push_back(shadow->GetSpriteRenderer());
  return sprites;
}

Ref<FurnitureParts> Furniture::GetBottomParts() const {
  Ref<FurnitureParts> bottom;
  for (const Ref<FurnitureParts>& part : sort_targets) {
    // The lowest part wins, and among equals the last one. A piece without sort targets gives
    // null, which callers must handle.
    if (!bottom || part->Owner()->position.y <= bottom->Owner()->position.y) bottom = part;
  }
  return bottom;
}

}  // namespace kobalune
