#pragma once

namespace kobalune {

struct AreaData {
  enum eArea : int { NONE = -1, COUNTRYSIDE, TOWN, HARBOR, SPA, MOUNTAINOUS, MAX };
};

// The five places where a wagon can stand. Areas are kept as `int`, so the members convert to it.
using Area = AreaData::eArea;

// Where a dog or the player is: at a wagon or at the villa.
enum class Place { NONE = -1, WORK_AREA, VILLA_AREA, MAX };

// There is one villa.
enum class VillaType { COTTAGE, MAX };

}  // namespace kobalune
