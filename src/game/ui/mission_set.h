/*
 * Identifies a mission by category and index, as a small value that can be compared and tested.
 */
#pragma once

#include "game/data/mission_category.h"

namespace kobalune {

// Names one mission; none by default.
struct MissionSet {
  MissionCategory category_id = MissionCategory::None;
  int item_id = -1;

  explicit constexpr operator bool() const { return category_id != MissionCategory::None; }
  constexpr bool operator==(const MissionSet&) const = default;
  // Relies on the enum's order, with tutorial categories up to Lifework; None is ruled out first.
  constexpr bool IsTutorial() const { return *this && category_id <= MissionCategory::Lifework; }
};

}  // namespace kobalune
