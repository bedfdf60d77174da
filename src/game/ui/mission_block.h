#pragma once

#include "engine/engine.h"
#include "game/ui/mission_set.h"

namespace kobalune {

// A category's title over the lines of some of its missions, as the list and the popups show them.
class MissionBlock {
 public:
  // One line for each mission of the category.
  static MissionBlock OfCategory(Ref<Object> root, MissionCategory category);
  static MissionBlock OfMission(Ref<Object> root, MissionSet mission);

  void SetChecks(bool on) const;

  // The objects "item_1" and on that are in use.
  List<Ref<Object>> lines;

 private:
  MissionBlock(Ref<Object> root, MissionSet first, int count);
};

}  // namespace kobalune
