#pragma once

#include <string_view>

#include "game/data/furniture_data.h"

namespace kobalune {

// Reads the `count` pieces of one kind from a table of designs, as docs/content.md describes it. A piece that the table
// does not give, or all of them when there is no `file`, exists in no direction.
List<FurnitureData::PartsData> ReadFurnitureTable(std::string_view file, int count);

}  // namespace kobalune
