/*
 * Loads the furniture catalogue and lists its pieces by size for display. Declare turns one table
 * per furniture type into data_set, from which GetDimensionsList picks and measures the listed
 * pieces.
 */
#include "game/data/furniture_data.h"

#include "engine/content/fields.h"
#include "game/data/furniture_table.h"

namespace kobalune {

KOBALUNE_COMPONENT(FurnitureData);

void FurnitureData::Declare(Fields& fields) {
  EnumArray<FurnitureType, std::string> tables;
  fields("tables", tables);
  for (const FurnitureType type : EnumValues<FurnitureType>())
    data_set[type] = ReadFurnitureTable(tables[type], kFurnitureMax[type]);
}

List<DimensionsMeta> FurnitureData::GetDimensionsList(FurnitureType type) {
  List<DimensionsMeta> pieces;
  for (int id = 0; id < kFurnitureMax[type]; ++id) {
    const PartsData& piece = GetPartsData(type, id);
    if (!piece.IsListed()) continue;
    // A piece must clear the shelf above it, whatever its table says.
    constexpr float kShelfDepth = 0.09F;
    const Vec2 size = piece.set[piece.ui_dir].touch_collider.region.size;
    // The table's height is a minimum: it grows until GroupY[height] is at least the collider's
    // height plus kShelfDepth, or the last index is reached.
    int height = piece.height;
    while (ScrollData::GroupY.HasIndex(height + 1) && ScrollData::GroupY[height] < size.y + kShelfDepth) ++height;
    // Widths are kept in whole hundredths, so 1.25 becomes 125.
    pieces.push_back({id, piece.width, height, static_cast<int>(size.x * 100)});
  }
  // The sort is stable, so pieces of equal width stay in the order of their ids.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const auto& a, const auto& b) { return a.collider_width < b.collider_width; });
  return pieces;
}

}  // namespace kobalune
