#pragma once

#include "engine/engine.h"
#include "game/scene/purpose.h"

namespace kobalune {

class Furniture;
class FurnitureParts;
class RegionUpper;
class RouteNode;

// A place on a piece of furniture. Figures use it through its node, and smaller pieces stand within its box.
struct FurnitureSpot : Tracked {
  // Binds the region, and the node on its object, to the piece.
  FurnitureSpot(int index, Ref<Furniture> owner, Ref<RegionUpper> spot_region);

  void SetEnabled(bool on) const;
  Ref<RouteNode> Node() const { return node; }
  // Whether the piece's footprint lies wholly on the spot.
  bool Holds(const Furniture& piece) const;

  // The sort offsets that draw a figure, or a part of a standing piece, just in front of the part that it rests on.
  float SortOffset(Purpose purpose) const;
  float SortOffset(Ref<FurnitureParts> other) const;

  int id = -1;
  Ref<Furniture> furniture;
  Ref<RegionUpper> region;
  Ref<RouteNode> node;  // none where only pieces stand
  int relation_id = 0;
  List<Ref<Furniture>> put_furnitures;
};

}  // namespace kobalune
