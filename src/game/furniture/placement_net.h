#pragma once

#include "engine/engine.h"

namespace kobalune {

class Furniture;
class Manager;
class RegionUpper;
class Territory;

// The white net that shows where a held piece may stand: on the free ground of each territory, and on the spots of
// other pieces. It is worked out from the territories' own rectangles, so it always tells the truth.
class PlacementNet final : public Component {
 public:
  static Ref<PlacementNet> Create(Ref<Manager> m, Ref<Furniture> held);
  void Remove();

 private:
  void Cover(Ref<Territory> drawn_by, const Box& area, List<Ref<SpriteRenderer>>& into);
  void CoverSpots(Ref<Manager> m, Ref<Furniture> held);
  Ref<SpriteRenderer> AddSprite(Ref<Territory> drawn_by, const Box& area);
  void SetFaint(bool faint);

  List<Ref<SpriteRenderer>> threads;
  // Those on other pieces' spots stay a little brighter at night, being small.
  List<Ref<SpriteRenderer>> spot_threads;
  List<Ref<RegionUpper>> spots;
};

}  // namespace kobalune
