#pragma once

#include "support/staff.h"

// Saves from further on in a player's career.
namespace kobalune {

// The bar's buttons are open, two dogs are hired, and there is something to spend.
inline StoredValues MiddleSave() {
  StoredValues save = TutorialDoneSave();
  for (const char* mission : {"4_0", "5_0", "6_0", "8_0", "9_0", "9_1"})
    save[fmt::format("MISSION_ACHIEVEMENT_{}", mission)] = 1;
  save.merge(StoredValues{{"COIN", 6000}, {"TOTAL_COIN", 6000}, {"TOTAL_CUSTOMER", 40}, {"BONE", 120}});
  AddStaff(save, 0, {1, 2});
  return save;
}

// Every mission is done, and every place is bought and staffed.
inline StoredValues FinishedSave() {
  StoredValues save = VeteranSave();
  save.merge(StoredValues{
      {"COIN", 900'000}, {"TOTAL_COIN", 1'000'000}, {"TOTAL_CUSTOMER", 60'000}, {"BONE", 5000}, {"VILLA_REG", 1}});
  save["RUNNING_TIME"] = 90'000;
  for (int area = 0; area < Area::MAX; ++area) AddStaff(save, area, {3 * area + 1, 3 * area + 2, 3 * area + 3});
  return save;
}

}  // namespace kobalune
