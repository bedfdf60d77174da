#pragma once

#include "game/scene/territory_type.h"
#include "game/ui/widget.h"

namespace kobalune {

class Entity;
class Manager;

// Shows the floor that a piece of furniture takes, and whether it may stand there.
class RegionMarker : public Widget {
 public:
  static Ref<RegionMarker> Create(Ref<Manager> m, Ref<Entity> parent);

  void SetOrder(int top_order, int bottom_order);
  // `floor` is the territory whose background draws the marker's lowest sheet.
  void SetAvailable(bool fits, TerritoryType floor);
  void OnDestroy() override;

  bool availabled = false;

 private:
  Ref<Manager> m;
  Ref<SpriteRenderer> frame;
  Ref<SpriteRenderer> top;
  Ref<SpriteRenderer> bottom;
  TerritoryType bottom_type = TerritoryType::MakeoverBottom;
};

}  // namespace kobalune
