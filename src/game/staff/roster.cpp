/*
 * Answers the questions on which the scheduler, the job choice and the sales base their decisions.
 * The answers are worked out afresh from the saved records, the loaded scene and the open screen,
 * with nothing cached, so they follow a change at once. Only `IsDue`, `ShowEmptyFridge` and
 * `ReportMilestone` change something.
 */
#include "game/staff/roster.h"

#include "game/characters/character.h"
#include "game/furniture/furniture_controller.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/food.h"
#include "game/minigames/dig_manager.h"
#include "game/minigames/puzzle_manager.h"
#include "game/scene/loading.h"
#include "game/scene/manager.h"
#include "game/ui/common.h"
#include "game/ui/fridge_balloon.h"
#include "game/ui/tutorial.h"

namespace kobalune::roster {

bool IsDue(float& timer, float seconds) {
  timer += Time::kDelta;
  if (timer <= seconds) return false;
  // The overshoot is dropped rather than carried over: a timer at 0.99 that gains 0.02 passes 1
  // and starts again from 0, not from 0.01. Periods thus run slightly long.
  timer = 0;
  return true;
}

bool IsClockRunning() { return Manager::IsRunning() && !PuzzleManager::IsPuzzleMode() && !DigManager::IsDigMode(); }

bool IsSceneSettled() { return !Manager::IsWagonAppearance() && Loading::state == Loading::State::None; }

bool IsWorking(int area) {
  // Refurnishing stops only the wagon the player is at; the other open ones work on.
  return Data::IsAreaRegON(area) && !(FurnitureController::IsMakeover() && Manager::IsCurrentWagon(area));
}

bool IsShown(int area) {
  return Data::instance->main_place == Place::WORK_AREA && area == Data::instance->main_area && !Manager::restart;
}

Ref<Character> Figure(int worker_id) { return Manager::GetCharacter(CharacterType::Dog, worker_id); }

Ref<FieldCooking> KitchenIn(int area) { return IsShown(area) ? FieldCooking::Current() : nullptr; }

Ref<FieldCooking> KitchenOf(int worker_id) {
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  return kitchen && kitchen->_getCharacter(CharacterType::Dog, worker_id) ? kitchen : nullptr;
}

void ShowEmptyFridge(Character& dog) {
  FridgeBalloon::CreateEmpty(dog.Owner(), kFridgeBalloonPos)->SetOrderInLayer(dog.m->last_order_in_layer + 1);
}

bool IsOnly(int worker_id, SkillType job) {
  const auto& jobs = Dog(worker_id).working;
  // Both tests are needed: the count alone would accept a dog whose single job is a different one.
  return Selected(worker_id, job) && std::count(jobs.begin(), jobs.end(), Working::SELECTED) == 1;
}

bool CarriesFood(int worker_id) {
  const auto& basket = Dog(worker_id).harvest;
  return std::any_of(basket.begin(), basket.end(), [](FoodType food) { return food != FoodType::NONE; });
}

bool IsKitchenParttimer(int area) {
  using enum StaffState;
  // A cook that is throwing away, handing over or eating a crepe still occupies the kitchen, so
  // these states count beside the cooking ones.
  constexpr Array<StaffState, 5> kBusy = {GO_COOKING, COOKING, TRASH, GIFT_CREPE, CREPE_EATING};
  return CountStaff(area, [&](int id) { return kBusy.Contains(Dog(id).state); }) > 0;
}

bool IsFarmParttimer(int area) {
  // A full basket counts even after the state has moved on from harvest, since that food has yet
  // to reach the fridge.
  return CountStaff(area, [](int id) { return Common::IsHarvest(Dog(id).state) || CarriesFood(id); }) > 0;
}

int UsableCount(const FridgeData::Dishes& dish) {
  // Held at 0 so that a dragged food whose count is already 0 does not take 1 off the sum in
  // `CountFoodStock`.
  return std::max(0, dish.count - (Food::IsProtectDragFood(dish.index) ? 1 : 0));
}

int CountFoodStock(int area) {
  int stock = 0;
  for (const auto& dish : Wagon(area).fridge.dishes) stock += UsableCount(dish);
  return stock;
}

bool FridgeHasRoom(int area) {
  const auto& dishes = Wagon(area).fridge.dishes;
  // Room for a single kind of food is enough.
  return std::any_of(dishes.begin(), dishes.end(), [](const auto& dish) { return dish.count < FridgeData::FoodMax; });
}

void ReportMilestone(MissionCategory category, std::span<const int> thresholds, int total) {
  // The thresholds must ascend, as the loop ends at the first one not reached. With 100, 500 and
  // 1000 and a total of 600, items 0 and 1 are tried; if 0 was reported earlier, 1 is reported
  // now. At most one is reported per call, so a total that jumps past two leaves the second for
  // the next call.
  for (size_t item = 0; item < thresholds.size() && total >= thresholds[item]; ++item) {
    if (Tutorial::SetMissionAchieved(category, static_cast<int>(item))) return;
  }
}

}  // namespace kobalune::roster
