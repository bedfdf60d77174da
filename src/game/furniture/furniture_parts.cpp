/*
 * Turns catalogue data into a part's look and lets the head of a list act for its members. SetList
 * has to run before numbering or visibility can reach a member, because both walk the list it
 * builds.
 */
#include "game/furniture/furniture_parts.h"

#include "game/data/material_data.h"

namespace kobalune {

KOBALUNE_COMPONENT(FurnitureParts);

void FurnitureParts::Declare(Fields& fields) {
  SortObject::Declare(fields);
  fields("relation_id", relation_id);
  fields("type", type);
  fields("specific", specific);
}

void FurnitureParts::Set(const FurnitureData::Parts& parts) {
  relation_id = parts.relation_id;
  type = parts.type;
  specific = parts.specific;
  Owner()->position = parts.pos;
  Owner()->rotation = static_cast<float>(parts.euler_z);
  // Placement and order apply to parts of every kind, so a renderer must exist here; only the
  // settings below need a sprite.
  Renderer()->order = parts.order_in_layer;

  const Ref<SpriteRenderer> sprite = GetSpriteRenderer();
  if (!sprite) return;
  sprite->sprite = parts.sprite;
  sprite->flip_x = parts.flipX;
  sprite->flip_y = parts.flipY;
  sprite->mode = parts.draw_mode;
  sprite->size = parts.size;
  sprite->color = parts.color;
}

void FurnitureParts::SetList(int relation) {
  relation_id = relation;
  list.clear();
  // The head is added before its children, so at equal order the stable sort keeps it first.
  // Children of children are not gathered.
  if (Renderer()) list.push_back(this);
  for (const Ref<Object>& object : Owner()->Children()) {
    const Ref<FurnitureParts> child = object->Get<FurnitureParts>();
    if (!child) continue;
    child->relation_id = relation;
    // As a Child, the part no longer takes numbers by itself; its Parent hands them out.
    child->type = SortType::Child;
    list.push_back(child);
  }
  std::stable_sort(list.begin(), list.end(),
                   [](auto& a, auto& b) { return a->Renderer()->order < b->Renderer()->order; });
}

// A shadow takes the number without using it up. A parent starting at 5 with three members gives
// them 5, 6 and 7 and returns 8. Other types return the number unchanged.
int FurnitureParts::SetOrderInLayer(int order_in_layer) {
  if (type == SortType::Shadow) Renderer()->order = order_in_layer;
  if (type != SortType::Parent) return order_in_layer;
  for (const Ref<FurnitureParts>& member : list) member->Renderer()->order = order_in_layer++;
  return order_in_layer;
}

void FurnitureParts::SetVisibility(bool visibility) {
  for (const Ref<FurnitureParts>& member : list) member->Renderer()->enabled = visibility;
}

void FurnitureParts::CustomMask(MaskMode mask, Layer layer, MaterialType material) {
  const auto apply = [&](const FurnitureParts& part) {
    const Ref<SpriteRenderer> sprite = part.GetSpriteRenderer();
    if (!sprite) return;
    part.Owner()->layer = layer;
    sprite->mask = mask;
    if (material != MaterialType::None) MaterialData::SetMaterial(material, sprite);
  };
  // The part is served directly because its list may be empty or lack it; if it is listed, it
  // merely gets the same values twice.
  apply(*this);
  for (const Ref<FurnitureParts>& member : list) {
    if (member->enabled) apply(*member);
  }
}

void FurnitureParts::SetNightGlow(float alpha) {
  if (specific == Specific::HalloweenPumpkin && GetSpriteRenderer()) GetSpriteRenderer()->color.a = alpha;
}

}  // namespace kobalune
