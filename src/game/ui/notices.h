#pragma once

#include "game/furniture/furniture_type.h"
#include "game/ui/widget.h"

namespace kobalune {

// Says, for a moment, that the dogs cannot do without this bed or shower.
class DenyFurniture : public Widget {
 public:
  static Ref<DenyFurniture> Create(FurnitureType type, Ref<Object> parent, float seconds);
};

// Tells of bones that were sent as a gift. A tap removes it.
class GrantInfo : public Widget {
 public:
  static Ref<GrantInfo> Create(Ref<Object> parent, std::string value, std::string message);
};

}  // namespace kobalune
