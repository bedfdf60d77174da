#pragma once

#include "engine/core/list.h"
#include "engine/core/vec.h"
#include "game/scene/purpose.h"

namespace kobalune {

// The errand of a figure, and the way points of the stretch that it is walking.
struct Target {
  using Purpose = kobalune::Purpose;

  static constexpr bool IsHarvest(Purpose errand) {
    return errand >= Purpose::HarvestStrawberry && errand <= Purpose::HarvestMushroom;
  }
  static constexpr bool IsCooking(Purpose errand) { return errand >= Purpose::Plate_1 && errand <= Purpose::Plate_3; }

  void Clear() { *this = {}; }
  void SetPurpose(Purpose errand, int node_id, Vec2 goal, int budget) { *this = {errand, node_id, goal, {}, budget}; }

  void RouteClear() { route.clear(); }
  void Add(Vec2 pos) { route.push_back(pos); }
  void Remove(int index) {
    route.RemoveAt(index);
    if (expire > 0) --expire;
  }
  int RouteCount() const { return route.Count(); }
  Vec2 Route(int index) const { return route[index]; }
  bool IsThereLastPos(Vec2 pos) const { return Distance(pos, distination) < 0.01F; }

  Purpose purpose = Purpose::None;
  int id = -1;  // which of the numbered nodes is wanted
  Vec2 distination;
  List<Vec2> route;
  int expire = -1;  // way points left before the errand ends on the spot; -1 for no limit
};

}  // namespace kobalune
