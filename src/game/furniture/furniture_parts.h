#pragma once

#include "game/data/furniture_data.h"
#include "game/data/material_type.h"
#include "game/scene/sort_object.h"

namespace kobalune {

// One sprite of a piece of furniture. A parent and its children take consecutive places in the draw order.
class FurnitureParts : public SortObject {
 public:
  using SortType = FurnitureSortType;
  using Specific = FurnitureSpecific;

  void Declare(Fields& fields) override;

  // Takes its place and look from the catalogue.
  void Set(const FurnitureData::Parts& parts);
  // Becomes the head of a list: itself and the parts directly below it, in their present order.
  void SetList(int relation);

  int SetOrderInLayer(int order_in_layer) override;
  int LastOrderInLayer() override { return list.empty() ? -1 : list.back()->Renderer()->order; }

  void SetVisibility(bool visibility);
  // For the whole list. `MaterialType::None` keeps the materials.
  void CustomMask(MaskMode mask, Layer layer, MaterialType material);
  void SetDaytime() { SetNightGlow(0); }
  void SetNight() { SetNightGlow(1); }

  // None for a particle effect.
  Ref<SpriteRenderer> GetSpriteRenderer() const { return Owner()->Get<SpriteRenderer>(); }
  Ref<kobalune::Renderer> Renderer() const { return Owner()->GetRenderer(); }

  int relation_id = -1;  // ties children, spots and route actions to a parent
  SortType type = SortType::None;
  Specific specific = Specific::None;
  List<Ref<FurnitureParts>> list;

 private:
  void SetNightGlow(float alpha);
};

}  // namespace kobalune
