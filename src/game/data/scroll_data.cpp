/*
 * Works out in advance where the items of the clothes and furniture lists stand. Clothes go on a
 * fixed grid of four columns, while furniture is packed in the given order, with as many pieces to
 * a row as their widths allow. Data::CreateScrollData() builds one list per type.
 */
#include "game/data/scroll_data.h"

#include "game/data/data.h"
#include "game/data/furniture_data.h"
#include "game/data/utils.h"

namespace kobalune {

// The list ends in an empty row when its last one is full.
ScrollData ScrollData::OfClothes(int count) {
  ScrollData list;
  // The <= adds the extra row: 8 items give rows 0 to 2, the last one empty, while 7 give rows 0
  // and 1.
  for (int row = 0; row <= count / ClothesGroupContentsCount; ++row) {
    list.groups.push_back({ClothesGroupPosY - ClothesGroupIntervalY * static_cast<float>(row), {}});
  }
  for (int id = 0; id < count; ++id) {
    const auto column = static_cast<float>(id % ClothesGroupContentsCount);
    list.groups[id / ClothesGroupContentsCount].contents.push_back(
        {id, ClothesContentsPosX + ClothesContentsIntervalX * column});
  }
  return list;
}

// A row holds `5 - width` pieces of one width. Three thirds only fill it exactly in single precision.
ScrollData ScrollData::OfFurniture(const List<DimensionsMeta>& pieces) {
  constexpr float kRowCapacity = 5;
  ScrollData list;
  float row_top = GroupYOffset;
  float left = 0;
  float capacity = 0;
  int tallest = 0;
  for (const DimensionsMeta& piece : pieces) {
    const float per_row = kRowCapacity - static_cast<float>(piece.width);
    const float share = kRowCapacity / per_row;
    // Capacity starts at 0 and a share is at least 1, so the first piece opens the first row.
    if (capacity < share) {
      if (!list.groups.empty()) row_top = list.groups.back().y;
      list.groups.emplace_back();
      left = ContentsXOffset;
      capacity = kRowCapacity;
      tallest = 0;
    }
    const float slot_width = ScrollWidth / per_row;
    tallest = std::max(tallest, piece.height);
    Group& row = list.groups.back();
    // Set again for each piece, since a taller one moves the whole row down: in the first row,
    // height 2 gives 0.35 - 0.48 = -0.13 before rounding.
    row.y = Utils::Ceil3rd(row_top - GroupY[tallest]);
    row.contents.push_back({piece.id, Utils::Ceil3rd(left + slot_width / 2)});
    left += slot_width;
    capacity -= share;
  }
  return list;
}

void Data::CreateScrollData() {
  for (const ClothesType type : EnumValues<ClothesType>())
    clothes_scroll_data[type] = ScrollData::OfClothes(kClothesMax[type]);
  for (const FurnitureType type : EnumValues<FurnitureType>()) {
    furniture_scroll_data[type] = ScrollData::OfFurniture(FurnitureData::GetDimensionsList(type));
  }
}

}  // namespace kobalune
