/*
 * Picks the next work of a dog and starts it. `jobs::Choose` builds a `Situation`, a snapshot of
 * the wagon and of the jobs selected for the dog, and `Decide` turns it into one `Job`, with
 * `ChooseBesideKitchen` for cooks that the kitchen does not need or cannot take. Kitchen and
 * flyers start through `SetOut`, which stores a state with a number of turns. Harvest starts
 * through `jobs::GoFarming`, which first draws a food and then either sends the figure on screen
 * or counts turns.
 */
#include "game/characters/character.h"
#include "game/kitchen/field_harvest.h"
#include "game/staff/customer_manager.h"
#include "game/staff/jobs.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/roster.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

using namespace roster;
using CM = CustomerManager;
using PM = ParttimeManager;

// With less food than this, harvest comes before more flyers; with more customers in line, cooking does.
constexpr int kLowFoodStock = 5;
constexpr int kLongLine = 3;

enum class Job { None, Kitchen, Flyers, Harvest };

// What the choice looks at.
struct Situation {
  Situation(int wagon_area, int worker_id) : area(wagon_area), id(worker_id) {}

  bool CanCook() const { return jobs::CanCook(area, id); }
  bool CanHandOutFlyers() const { return flyers && !queue_full; }
  Job HarvestIfThereIsRoom() const { return harvest && FridgeHasRoom(area) ? Job::Harvest : Job::None; }

  // These two stay above the other members: members are initialized in the order of their
  // declaration, and the initializers below read both.
  int area;
  int id;
  bool cooking = Selected(id, SkillType::COOKING);
  bool flyers = Selected(id, SkillType::FLYERS);
  bool harvest = Selected(id, SkillType::HARVEST);
  bool ordering = CM::IsOrderCustomer(area);
  bool queue_full = CM::CheckWaitCustomerMax(area);
  bool long_line = CM::CountCustomer(area) > kLongLine;
  bool stock_low = CountFoodStock(area) < kLowFoodStock;
  bool flyers_out = CountStaff(area, [](int dog) { return Common::IsFlyer(Dog(dog).state); }) > 0;
};

// Customers are ordering, but the kitchen has a cook already or cannot take this one.
Job ChooseBesideKitchen(const Situation& now) {
  // With flyers already out, a long line beats low stock, and low stock beats more flyers. Four
  // customers and 2 foods send a dog that can cook to the kitchen; three customers and 2 foods
  // send it to harvest, if it has that job.
  if (now.flyers_out) {
    if (now.long_line && now.CanCook()) return Job::Kitchen;
    if (now.stock_low && now.harvest) return Job::Harvest;
    if (now.CanHandOutFlyers()) return Job::Flyers;
    return now.CanCook() ? Job::Kitchen : now.HarvestIfThereIsRoom();
  }
  if ((now.queue_full || now.long_line) && now.CanCook()) return Job::Kitchen;
  if (now.CanHandOutFlyers()) return Job::Flyers;
  // A dog with the flyers job gets here only when the queue is full and it cannot cook, so harvest
  // is all that is left for it.
  return !now.flyers && now.CanCook() ? Job::Kitchen : now.HarvestIfThereIsRoom();
}

Job Decide(const Situation& now) {
  // A dog with a single job skips the weighing: flyers go out even when the queue is full, and
  // harvest starts even when the fridge has no room.
  if (IsOnly(now.id, SkillType::COOKING)) return now.ordering && now.CanCook() ? Job::Kitchen : Job::None;
  if (IsOnly(now.id, SkillType::FLYERS)) return Job::Flyers;
  if (IsOnly(now.id, SkillType::HARVEST)) return Job::Harvest;
  if (now.ordering && now.cooking) {
    return !IsKitchenParttimer(now.area) && now.CanCook() ? Job::Kitchen : ChooseBesideKitchen(now);
  }
  if (now.flyers_out && now.stock_low && now.harvest) return Job::Harvest;
  return now.CanHandOutFlyers() ? Job::Flyers : now.HarvestIfThereIsRoom();
}

// The first turn of the way is taken at once.
void SetOut(int area, int id, StaffState state, int turns) {
  jobs::Begin(id, state, turns);
  jobs::RunTurn(area, id);
}

void SendToField(int area, int id, bool was_cooking) {
  const Purpose field = PM::changePurpose(area, Dog(id).state, id);
  const Ref<Character> dog = Figure(id);
  if (!dog) {
    if (UI::GetField().As<FieldHarvest>()) Manager::AddCharacter(CharacterType::Dog, id, field);
    return;
  }
  if (!dog->SetPurpose(field)) return;
  was_cooking ? ShowEmptyFridge(*dog) : dog->SetGoOutSpeech();
  dog->AddItemWithMask(ItemType::Basket);
}

}  // namespace

namespace jobs {

void Choose(int area, int worker_id) {
  switch (Decide({area, worker_id})) {
    case Job::Kitchen:
      // The kitchen is claimed before the dog sets out, because the errand for `GO_COOKING` is
      // looked up from the plate that the dog holds.
      PM::TakeKitchen(area, worker_id);
      return SetOut(area, worker_id, StaffState::GO_COOKING, kTurnsToKitchen);
    case Job::Flyers:
      return SetOut(area, worker_id, StaffState::GO_FLYER, kTurnsToStreet);
    case Job::Harvest:
      return GoFarming(area, worker_id);
    case Job::None:
      return PM::SetState(worker_id, StaffState::NONE);
  }
}

bool CanCook(int area, int worker_id) {
  const int cooks = CountStaff(area, [](int id) { return Common::IsCooking(Dog(id).state); });
  if (cooks >= StoreData::PLATE_MAX || !Data::instance->ExistFreeKitchen(area, worker_id)) return false;
  // An empty fridge does not rule out cooking while the orders are for drinks only.
  return CountFoodStock(area) > 0 || CM::IsOrderDrinkOnly(area);
}

void DecideFarm(int area, int worker_id) {
  const FoodType food = CM::GetHarvestFood(area);
  // The farm states lie in the order of the foods, so a food whose number is 2 gives the state two
  // places after `GO_FARM_STRAWBERRY`.
  PM::SetState(worker_id, food == FoodType::NONE ? StaffState::NONE : ForFood(StaffState::GO_FARM_STRAWBERRY, food));
}

void GoFarming(int area, int worker_id) {
  // Read before `DecideFarm` overwrites the state; it decides whether the dog shows the empty
  // fridge or its usual words on leaving.
  const bool was_cooking = Dog(worker_id).state == StaffState::COOKING;
  DecideFarm(area, worker_id);
  const StaffState state = Dog(worker_id).state;
  if (state == StaffState::NONE) return;
  if (Manager::IsCurrent(area, worker_id)) return SendToField(area, worker_id, was_cooking);
  if (!PM::IsStayField(worker_id)) SetOut(area, worker_id, state, kTurnsToField);
}

}  // namespace jobs

bool ParttimeManager::IsFreeBecauseFoodEmpty(int area, int worker_id) {
  return CM::IsOrderCustomer(area) && Selected(worker_id, SkillType::COOKING) && CountFoodStock(area) == 0 &&
         !jobs::CanCook(area, worker_id);
}

}  // namespace kobalune
