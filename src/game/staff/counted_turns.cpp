#include "game/kitchen/fridge.h"
#include "game/scene/manager.h"
#include "game/staff/customer_manager.h"
#include "game/staff/jobs.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/roster.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

using namespace roster;
using CM = CustomerManager;
using PM = ParttimeManager;

constexpr int kTurnsPerFlyer = 10;
constexpr int kTurnsPerFood = 3;
constexpr int kTurnsBetweenFoods = 3;
constexpr int kTurnsWaiting = 5;
constexpr int kRecoveryPerTurn = 20;
// A need that has recovered this far is filled up.
constexpr int kRested = 100;

// A need, the state in which a dog seeks its rest for so many turns, and the state in which it rests.
struct Rest {
  WorkerStatus need;
  StaffState seeking;
  int turns;
  StaffState resting;
};
constexpr Rest kWash{WorkerStatus::CLEANLINESS, StaffState::FILTHY, 3, StaffState::SHOWER};
constexpr Rest kSleep{WorkerStatus::SLEEPLINESS, StaffState::SLEEPY, 3, StaffState::SLEEPING};
constexpr Rest kEat{WorkerStatus::HUNGER, StaffState::HUNGRY, 8, StaffState::EATING};

bool IsLastTurn(int id) { return --Dog(id).turn_count <= 0; }

// A need that has run out interrupts any work.
void CheckNeeds(int area, int id) {
  const WorkerData& dog = Dog(id);
  const StaffState before = dog.state;
  if (before >= StaffState::SLEEPING && before <= StaffState::FILTHY) return;
  if (before == StaffState::INACTIVITY) PM::SetState(id, StaffState::NONE);
  for (const Rest& rest : {kWash, kSleep, kEat}) {
    if (dog.status[rest.need] > 0) continue;
    jobs::Begin(id, rest.seeking, rest.turns);
    break;
  }
  if (dog.state != before && dog.place != Place::VILLA_AREA) PM::RemoveKitchenParttimer(area, id);
}

bool RestTurn(int id) {
  WorkerData& dog = Dog(id);
  for (const Rest& rest : {kWash, kSleep, kEat}) {
    if (dog.state == rest.seeking) {
      if (!IsLastTurn(id)) return true;
      PM::SetState(id, rest.resting);
    }
    if (dog.state != rest.resting) continue;
    Data::instance->AddCharacterStatus(id, rest.need, kRecoveryPerTurn);
    if (dog.status[rest.need] >= kRested) {
      dog.status[rest.need] = Data::GetStatusMax(id);
      PM::SetState(id, StaffState::NONE);
    }
    return true;
  }
  return false;
}

void BringCustomer(int area) {
  const int slot = CM::CheckWaitCustomerMax(area) ? -1 : CM::CreateCustomerId(area);
  if (slot == -1) return;
  CM::CreateCustomer(area, slot);
  CM::AddCustomer(area, slot);
}

void NextFlyerRun(int area, int id) {
  if (PM::IsContinuedFlyers(area, id)) return jobs::Begin(id, StaffState::FLYER, kTurnsPerFlyer);
  PM::IsOnlyFlyers(id) ? jobs::Begin(id, StaffState::STAY_FLYER, kTurnsWaiting) : PM::SetState(id, StaffState::NONE);
}

void FlyerTurn(int area, int id) {
  // The street screen hands the flyers out while it is open.
  if (!Manager::IsCurrent(area, id) && UI::IsOpenField(FieldType::Flyers)) return;
  const bool is_out = Dog(id).state == StaffState::FLYER;
  if (IsLastTurn(id)) {
    if (is_out) BringCustomer(area);
    NextFlyerRun(area, id);
  }
  if (is_out) jobs::Wear(area, id);
}

// In the area on screen the dog carries its basket home itself.
void EndHarvest(int area, int id, FoodType food) {
  if (PM::IsOnlyHarvest(id) && !FridgeHasRoom(area)) {
    return jobs::Begin(id, ForFood(StaffState::STAY_FARM_STRAWBERRY, food), kTurnsWaiting);
  }
  if (area != Data::instance->main_area) PM::HarvestPassRefrigerator(area, id);
  PM::SetState(id, StaffState::NONE);
}

void Pick(int area, int id, FoodType food) {
  Data::instance->AddBasket(id, food);
  PM::ChangeBasket(id);
  if (!PM::CheckHarvestList(id)) return EndHarvest(area, id, food);
  Dog(id).turn_count = kTurnsBetweenFoods;
  jobs::DecideFarm(area, id);
}

void HarvestTurn(int area, int id) {
  const StaffState state = Dog(id).state;
  const FoodType food = Common::HarvestFood(state);
  if (Manager::IsCurrent(area, id)) return;
  if (Common::IsGoHarvest(state)) {
    if (IsLastTurn(id)) jobs::Begin(id, ForFood(StaffState::FARM_STRAWBERRY, food), kTurnsPerFood);
    return;
  }
  if (PM::IsStayField(id)) return;
  if (IsLastTurn(id)) Common::IsStayHarvest(state) ? EndHarvest(area, id, food) : Pick(area, id, food);
  jobs::Wear(area, id);
}

}  // namespace

namespace jobs {

void Begin(int worker_id, StaffState state, int turns) {
  PM::SetState(worker_id, state);
  Dog(worker_id).turn_count = turns;
}

bool RunTurn(int area, int worker_id) {
  const StaffState state = Dog(worker_id).state;
  switch (state) {
    case StaffState::GO_COOKING:
      if (IsLastTurn(worker_id)) PM::SetState(worker_id, StaffState::COOKING);
      return true;
    case StaffState::COOKING:
      PM::CharaStateCooking(area, worker_id);
      return true;
    case StaffState::GO_FLYER:
      if (IsLastTurn(worker_id)) Begin(worker_id, StaffState::FLYER, kTurnsPerFlyer);
      return true;
    case StaffState::FLYER:
    case StaffState::STAY_FLYER:
      FlyerTurn(area, worker_id);
      return true;
    // Only a figure does these two, and there is none any more.
    case StaffState::TRASH:
    case StaffState::CREPE_EATING:
      PM::SetState(worker_id, StaffState::NONE);
      return true;
    default:
      break;
  }
  if (!Common::IsHarvest(state)) return RestTurn(worker_id);
  HarvestTurn(area, worker_id);
  return true;
}

void Wear(int area, int worker_id) {
  Data& data = *Data::instance;
  const StaffState state = Dog(worker_id).state;
  const bool here = area == data.main_area;
  if (state == StaffState::FLYER) data.AddCharacterSleepiness(worker_id, here ? -2 : -4);
  if (Common::StateToFoodType(state) != FoodType::NONE) data.AddCharacterCleanliness(worker_id, here ? -4 : -2);
  if (state != StaffState::COOKING) return;
  const int cost_here = Wagon(area).visit_parttimer.Count() == 3 ? -1 : -2;
  data.AddCharacterHunger(worker_id, here ? cost_here : -4);
}

}  // namespace jobs

void ParttimeManager::SetParttimerAction(int area, int worker_id) {
  if (worker_id == Data::instance->main_id) return;
  CheckNeeds(area, worker_id);
  // A dog sent back to work while the villa shows it has no wagon here; its own wagon's turns find it work.
  const bool works_here = area != Area::NONE && Dog(worker_id).place == Place::WORK_AREA;
  if (!jobs::RunTurn(area, worker_id) && works_here) jobs::Choose(area, worker_id);
}

bool ParttimeManager::IsStatusEmpty(int worker_id) {
  for (const Rest& rest : {kEat, kWash, kSleep}) {
    if (Dog(worker_id).status[rest.need] > 0) continue;
    SetState(worker_id, rest.seeking);
    return true;
  }
  return false;
}

bool ParttimeManager::IsWorkeStatusEmpty(int worker_id) {
  return Dog(worker_id).motivation == 0 || Dog(worker_id).status.Contains(0);
}

void ParttimeManager::UpdataParameterVilla(int worker_id) {
  const int missing = CharacterData::MOTIVATION_MAX - Dog(worker_id).motivation;
  if (missing > 0) Data::instance->AddCharacterMotivation(worker_id, std::min(missing, kRecoveryPerTurn));
}

// A dog stays on the street while the queue has room and the wagon can do without it.
bool ParttimeManager::IsContinuedFlyers(int area, int worker_id) {
  if (CM::CheckWaitCustomerMax(area)) return false;
  const auto is_idle = [](int id) { return Dog(id).state == StaffState::NONE && Dog(id).place == Place::WORK_AREA; };
  return IsOnlyFlyers(worker_id) || !CM::IsOrderCustomer(area) || IsKitchenParttimer(area) || IsFarmParttimer(area) ||
         CountStaff(area, is_idle) > 0;
}

int ParttimeManager::ReservedCustomer(int area, int /*worker_id*/) {
  const int slot = CM::CheckWaitCustomerMax(area) ? -1 : CM::CreateCustomerId(area);
  if (slot != -1) CM::ReservedCustomer(area, slot);
  return slot;
}

void ParttimeManager::DeleteReservedCustomer(int area, int slot) { CM::DeleteReservedCustomer(area, slot); }

bool ParttimeManager::CheckHarvestList(int worker_id) { return Dog(worker_id).harvest.Contains(FoodType::NONE); }

// What finds no dish is lost.
void ParttimeManager::HarvestPassRefrigerator(int area, int worker_id) {
  FridgeData& fridge = Wagon(area).fridge;
  List<int> dishes;
  List<FoodType> foods;
  for (const FoodType food : Dog(worker_id).harvest) {
    const int dish = food == FoodType::NONE ? -1 : fridge.Reserved(food);
    if (dish == -1) continue;
    fridge.Add(area, food, dish);
    dishes.push_back(dish);
    foods.push_back(food);
  }
  if (area == Data::instance->main_area && !foods.empty()) Fridge::UpdateStock(worker_id, dishes, foods);
  Data::instance->ClearBasket(worker_id);
  ChangeBasket(worker_id);
}

void ParttimeManager::ChangeBasket(int worker_id) {
  if (worker_id != Data::instance->main_id) UIBottomContents::CreateWorkerBasket(worker_id);
}

}  // namespace kobalune
