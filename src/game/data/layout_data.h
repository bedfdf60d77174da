#pragma once

#include "engine/core/list.h"
#include "engine/core/vec.h"
#include "game/data/area.h"
#include "game/furniture/furniture_type.h"
#include "game/scene/dir.h"

namespace kobalune {

// Where one piece of furniture stands. As constructed it is an empty slot.
struct LayoutInfo {
  int unique_id = -1;  // its slot
  FurnitureType type = FurnitureType::None;
  int id = -1;
  Dir dir = Dir::None;
  Vec2 pos;  // in the scene manager's frame
  int territory_id = -1;
  int reference_unique_id = -1;  // the piece that it stands on

  bool operator==(const LayoutInfo&) const = default;
};

// The furniture of one area or of the villa.
struct LayoutAreaInfo {
  static constexpr int kSlots = 50;

  Array<LayoutInfo, kSlots> info;
  // The free slots in the order in which they will be taken.
  List<int> unreg_unique_id;

  bool IsPossibleSet() const { return !unreg_unique_id.empty(); }
  // Takes a free slot; -1 when there is none.
  int GetUniqueId();
  void PutUniqueId(int unique_id);

  bool operator==(const LayoutAreaInfo&) const = default;
};

struct LayoutFurnitureData {
  static constexpr int FurnitureMax = LayoutAreaInfo::kSlots;

  Array<LayoutAreaInfo, Area::MAX> areas;
  EnumArray<VillaType, LayoutAreaInfo> villas;

  // The pieces that a place starts with. `number` is the area, or the villa's number.
  static List<LayoutInfo> DefaultLayout(Place place, int number);

  bool operator==(const LayoutFurnitureData&) const = default;
};

}  // namespace kobalune
