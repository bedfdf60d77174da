#pragma once

namespace kobalune {

namespace specific_id {
enum SpecificID : int {
  None = -1,
  ID_0,
  ID_1,
  ID_2,
  ID_3,
  ID_4,
  ID_5,
  ID_6,
  ID_7,
  ID_8,
  ID_9,
  ID_10,
  ID_11,
  ID_12,
  ID_13,
  ID_14,
  ID_15,
  MAX
};
}

// Tells apart the route nodes that serve one purpose. Such ids are kept as `int`, so the members convert to it.
using specific_id::SpecificID;

}  // namespace kobalune
