#pragma once

#include "engine/core/list.h"

namespace kobalune {

// The room that a piece of furniture needs in a list, each way from 0 to 4.
struct DimensionsMeta {
  int id = -1;
  int width = 1;
  int height = 1;
  int collider_width = 0;  // of its touch box, in hundredths
};

// Where the items of a scrolling list go.
struct ScrollData {
  static constexpr float ScrollWidth = 1.6F;
  static constexpr float ContentsXOffset = -0.05F;
  static constexpr float GroupYOffset = 0.35F;
  // The height of a row of furniture, by its tallest piece.
  static constexpr Array<float, 5> GroupY = {0.35F, 0.4F, 0.48F, 0.6F, 0.75F};
  static constexpr int ClothesGroupContentsCount = 4;
  static constexpr float ClothesGroupPosY = -0.16F;
  static constexpr float ClothesGroupIntervalY = 0.43F;
  static constexpr float ClothesContentsPosX = 0.24F;
  static constexpr float ClothesContentsIntervalX = 0.36F;

  struct Contents {
    int id = -1;
    float x = 0;

    bool operator==(const Contents&) const = default;
  };

  // A row.
  struct Group {
    float y = 0;
    List<Contents> contents;

    bool operator==(const Group&) const = default;
  };

  List<Group> groups;

  static ScrollData OfClothes(int count);
  static ScrollData OfFurniture(const List<DimensionsMeta>& pieces);

  bool operator==(const ScrollData&) const = default;
};

}  // namespace kobalune
