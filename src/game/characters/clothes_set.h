#pragma once

#include "game/characters/clothes_type.h"

namespace kobalune {

// An outfit: one id of each kind of clothes, -1 for none.
struct ClothesSet {
  int head = -1;
  int tops = -1;
  int bottoms = -1;

  constexpr ClothesSet() = default;
  constexpr ClothesSet(int head_id, int tops_id, int bottoms_id) : head(head_id), tops(tops_id), bottoms(bottoms_id) {}
  // A single piece.
  constexpr ClothesSet(ClothesType type, int id)
      : head(type == ClothesType::Head ? id : -1),
        tops(type == ClothesType::Tops ? id : -1),
        bottoms(type == ClothesType::Bottoms ? id : -1) {}

  constexpr bool operator==(const ClothesSet&) const = default;

  constexpr ClothesSet& Renew(int head_id, int tops_id, int bottoms_id) {
    return *this = {head_id, tops_id, bottoms_id};
  }
  constexpr bool IsEnabled() const { return GetClothesType() != ClothesType::None; }
  constexpr int GetValue(ClothesType type) const {
    if (type == ClothesType::Head) return head;
    return type == ClothesType::Tops ? tops : bottoms;
  }

  // The first kind that is worn, from the head down.
  constexpr ClothesType GetClothesType() const {
    for (const ClothesType type : EnumValues<ClothesType>()) {
      if (GetValue(type) != -1) return type;
    }
    return ClothesType::None;
  }

  // Lays `over` on this outfit: -1 keeps a piece, and the count of its kind takes it off.
  constexpr void Merge(const ClothesSet& over) {
    const auto merged = [&](ClothesType type) {
      const int id = over.GetValue(type);
      if (id == -1) return GetValue(type);
      return id == kClothesMax[type] ? -1 : id;
    };
    Renew(merged(ClothesType::Head), merged(ClothesType::Tops), merged(ClothesType::Bottoms));
  }
};

}  // namespace kobalune
