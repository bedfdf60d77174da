#pragma once

#include <cstdint>

#include "engine/core/list.h"

namespace kobalune {

enum class ShopType { None = -1, Furniture, Clothes, Max };

// What the shop's two floors have on offer.
struct ShopData {
  static constexpr int ProductMax = 16;
  static constexpr int Time = 1800;  // seconds between two draws

  struct Product {
    int type = -1;  // a `FurnitureType` or a `ClothesType`, by floor
    int id = -1;
    int soldout = 0;

    bool operator==(const Product&) const = default;
  };

  struct ProductData {
    List<Product> list;

    bool operator==(const ProductData&) const = default;
  };

  EnumArray<ShopType, ProductData> products;
  int64_t time = -1;  // the moment of the last draw

  // Draws new offers when they are due, or at once with `force`.
  void Replace(bool force);

  bool operator==(const ShopData&) const = default;
};

}  // namespace kobalune
