/*
 * Moves each crepe through its states. Baking starts the first timer, Monitoring turns a crepe
 * whose time has run out from baking to baked and later from baked to burnt, and Complete ends
 * that by taking it out of the two heated states. Monitoring works on whichever wagon it is given,
 * while UpdataBakingTime shifts only the one bound by Init.
 */
#include "game/kitchen/crepe_manager.h"

#include "game/data/data.h"
#include "game/kitchen/kitchen_clock.h"
#include "game/ui/tutorial.h"

namespace kobalune {
namespace {

constexpr int kFirstBake = 1;
constexpr int kFirstTopping = 2;
// A new player's crepe waits this long for its first topping.
constexpr int kYearInSeconds = 365 * 24 * 60 * 60;

void ReportMission(int item) {
  if (Data::instance->SetMissionAchievement(MissionCategory::MakeCrepe, item)) Data::Save();
}

void Baked(CrepeData& crepe) {
  crepe.SetBurntTime(crepe.GetLimit());
  // Comes after SetBurntTime, so that the year has the last word.
  if (!Tutorial::IsAchieved(MissionCategory::MakeCrepe, kFirstTopping)) crepe.ResettingTime(kYearInSeconds);
  crepe.SetState(CrepeState::BAKED);
  ReportMission(kFirstBake);
}

void Burnt(CrepeData& crepe) {
  crepe.ClearTimer();
  crepe.SetState(CrepeState::BURNT);
}

bool IsOnTheHeat(const CrepeData& crepe) {
  return crepe.state == CrepeState::BAKING || crepe.state == CrepeState::BAKED;
}

}  // namespace

void CrepeManager::Monitoring(StoreData& wagon) {
  for (PlateData& plate : wagon.plates) {
    CrepeData& crepe = plate.cook_crepe;
    if (!IsOnTheHeat(crepe)) {
      plate.restart_count = 0;  // Seconds counted for one crepe must not hurry the next.
    } else if (HasRunOut(crepe, plate.restart_count)) {
      // One call makes at most one step: a crepe that has just become baked is judged for burning
      // in the next.
      crepe.state == CrepeState::BAKING ? Baked(crepe) : Burnt(crepe);
    }
  }
}

void CrepeManager::Baking(CrepeData& crepe, int seconds) {
  crepe.SetBakedTime(seconds);
  crepe.SetState(CrepeState::BAKING);
}

void CrepeManager::Complete(CrepeData& crepe, FoodType topping) {
  crepe.SetState(CrepeState::COMPLETE);
  crepe.SetFoodType(topping);
  ReportMission(kFirstTopping);
}

void CrepeManager::UpdataBakingTime(int seconds) {
  if (store == nullptr) return;
  for (PlateData& plate : store->plates) {
    if (IsOnTheHeat(plate.cook_crepe)) plate.cook_crepe.time += seconds;
  }
}

}  // namespace kobalune
