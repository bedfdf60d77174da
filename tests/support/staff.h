#pragma once

#include "game/characters/character.h"
#include "game/data/data.h"
#include "support/stand.h"

namespace kobalune {

// A seasoned player's save, in which no mission is left to interrupt the game.
inline StoredValues SeasonedSave() {
  StoredValues save = TutorialDoneSave();
  for (const MissionCategory category : {MissionCategory::Customers, MissionCategory::Earnings}) {
    for (int item = 0; item < MissionData::ItemMax[category]; ++item) {
      save[fmt::format("MISSION_ACHIEVEMENT_{}_{}", ToInt(category), item)] = 1;
    }
  }
  return save;
}

// The same with every mission achieved, so that all buttons are open.
inline StoredValues VeteranSave() {
  StoredValues save = TutorialDoneSave();
  for (const MissionCategory category : EnumValues<MissionCategory>()) {
    for (int item = 0; item < MissionData::ItemMax[category]; ++item) {
      save[fmt::format("MISSION_ACHIEVEMENT_{}_{}", ToInt(category), item)] = 1;
    }
  }
  save["REVIEW"] = 1;
  return save;
}

// Puts level-3 dogs, who do all three jobs, on an area's staff.
inline void AddStaff(StoredValues& save, int area, const List<int>& dogs) {
  save[fmt::format("WAGON_REG_{}", area)] = 1;
  for (int place = 0; const int id : dogs) {
    save[fmt::format("WAGON_PARTTIMER_{}_{}", area, place++)] = id;
    save[fmt::format("WORKER_PLACE_{}", id)] = 0;
    save[fmt::format("WORKER_LEVEL_{}", id)] = 3;
    save[fmt::format("WORKER_ORDER_{}", id)] = id;
  }
}

// Leaves the dog only the jobs named.
inline void SetJobs(int id, const List<SkillType>& jobs) {
  for (const SkillType job : EnumValues<SkillType>()) {
    Data::instance->SetWorking(id, job, jobs.Contains(job) ? Working::SELECTED : Working::UN_SELECTED);
  }
}

inline Ref<Character> StaffDog(int id) { return Manager::instance->_getCharacter(CharacterType::Dog, id); }

}  // namespace kobalune
