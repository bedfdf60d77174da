#pragma once

#include <fmt/format.h>

#include "engine/system/store.h"

namespace kobalune {

// The save of a player who has chosen dog 0 and seen the opening.
inline StoredValues OpenedSave() {
  return {{"OPENING", 1},        {"MAIN_ID", 0},        {"WORKER_LEVEL_0", 1},
          {"WORKER_PLACE_0", 0}, {"WORKER_ORDER_0", 0}, {"WORKER_CLOTHES_HEAD_0", 0}};
}

// The same, with the tutorial behind them.
inline StoredValues TutorialDoneSave() {
  constexpr int kMissionsInCategory[] = {1, 3, 1, 3};
  StoredValues save = OpenedSave();
  for (int category = 0; const int missions : kMissionsInCategory) {
    for (int item = 0; item < missions; ++item) save[fmt::format("MISSION_ACHIEVEMENT_{}_{}", category, item)] = 1;
    ++category;
  }
  save["TAP_DOG"] = 1;
  return save;
}

}  // namespace kobalune
