#include "game/kitchen/field_cooking.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/drink_manager.h"
#include "game/scene/effect_cooking.h"
#include "game/scene/sound.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"

namespace kobalune {
namespace {

// A gift flies from above the cook's head to the customer's paws.
constexpr Vec2 kGiftStart{0, 0.3F};
constexpr Vec2 kGiftEnd{0, 0.1F};

// Whether no crepe can be sold until somebody serves a drink, and no cook has a paw free for that.
bool IsHeldUpByDrinks(const StoreData& wagon, const List<FieldCooking::WorkerInfo>& cooks) {
  const auto wants_only_a_drink = [&wagon](int slot) {
    return wagon.customers[slot].request_food == FoodType::NONE &&
           wagon.customers[slot].request_drink != DrinkType::None;
  };
  const auto holds_crepe = [](const auto& cook) { return cook.crepe_food != FoodType::NONE; };
  const List<int>& at_counters = wagon.order_customer;
  return (wagon.wait_customer.empty() || at_counters.Count() == StoreData::PLATE_MAX) &&
         std::all_of(at_counters.begin(), at_counters.end(), wants_only_a_drink) &&
         std::all_of(cooks.begin(), cooks.end(), holds_crepe);
}

}  // namespace

void FieldCooking::TakeCompleteCrepe(int worker_id, int plate_id) {
  WorkerInfo* worker = SearchWorker(worker_id);
  if (worker == nullptr || worker->IsCarrying()) return;
  worker->Clear();
  worker->target_crepe = plate_id;
  worker->dog->ReleaseItem();
  worker->dog->Record().state = StaffState::GIFT_CREPE;
}

void FieldCooking::GetCompleteDrink(int worker_id, int drink_id) {
  WorkerInfo* worker = SearchWorker(worker_id);
  if (worker == nullptr || worker->IsCarrying()) return;
  worker->dog->Record().state = StaffState::GIFT_DRINK;
  worker->drink_type = Store().drink[drink_id].type;
  DrinkManager::Clean(Store().drink[drink_id]);
  HoldDrink(worker->dog, worker->drink_type);
  Sound::PlaySe(SeType::CatchFood);
}

void FieldCooking::GetCompleteCrepe(WorkerInfo& worker) {
  CrepeData& crepe = Store().plates[worker.target_crepe].cook_crepe;
  worker.crepe_food = crepe.food_type;
  CrepeManager::Clean(crepe);
  HoldCrepe(worker.dog, worker.crepe_food);
  Sound::PlaySe(SeType::CatchFood);
}

void FieldCooking::ArriveAtPlate(Ref<Character> dog) {
  WorkerInfo* worker = SearchWorker(dog->id);
  if (worker == nullptr || worker->drink_type == DrinkType::None) return;
  // Somebody who came meanwhile may have been waiting longer for this drink.
  const int first_wish = CustomerManager::GetDrinkLikeCustomerId(area, worker->drink_type);
  if (first_wish != -1 && IsFreeCustomer(first_wish)) worker->target_customer = first_wish;
}

// One step of a dog that has no errand, on its way from the plate to the customer.
void FieldCooking::Serve(WorkerInfo& worker) {
  Halt(*worker.dog);
  if (!worker.IsCarrying()) return PickUpCrepe(worker);
  if (!StillWants(worker) && !SetTargetCustomer(worker)) return;
  const int counter = CustomerManager::GetCustomerWaitKitchenId(area, worker.target_customer);
  if (!StandsAt(*worker.dog, counter)) {
    worker.dog->SetPurpose(ParttimeManager::GetPurposeFromKitchenId(counter));
  } else if (CustomerInfo* customer = WillingCustomer(counter)) {
    GiftOrderAnim(worker, *customer);
  }
}

void FieldCooking::PickUpCrepe(WorkerInfo& worker) {
  if (!CanTake(worker.target_crepe, CrepeState::COMPLETE)) return ResumeCooking(worker);
  if (CustomerManager::CountCustomer(area) > 0) {
    // With nobody wanting a crepe yet, the cook waits by the plate and looks again next frame.
    if (CustomerManager::GetOrderCrepeCount(area) > 0) GetCompleteCrepe(worker);
  } else if (ParttimeManager::IsEatOK(area, worker.dog->id)) {
    GetCompleteCrepe(worker);
  } else {
    worker.dog->Record().state = StaffState::NONE;
    RemoveKitchen(worker.dog);
  }
}

// Whether the dog's customer is still at a counter, and has not got this kind of thing from somebody else.
bool FieldCooking::StillWants(const WorkerInfo& worker) const {
  if (worker.target_customer == -1) return false;
  if (CustomerManager::GetCustomerWaitKitchenId(area, worker.target_customer) == -1) return false;
  const CustomerData& customer = Store().customers[worker.target_customer];
  return worker.crepe_food != FoodType::NONE ? customer.request_food != FoodType::NONE
                                             : customer.request_drink != DrinkType::None;
}

// With nobody to serve, a drink is poured away. A crepe is kept while a taker may come, or else eaten.
bool FieldCooking::SetTargetCustomer(WorkerInfo& worker) {
  const bool has_crepe = worker.crepe_food != FoodType::NONE;
  worker.target_customer = -1;
  worker.target_customer = has_crepe ? CustomerManager::ChooseCustomer(area, worker.crepe_food)
                                     : CustomerManager::ChooseDrinkCustomer(area, worker.drink_type);
  if (worker.target_customer != -1) return true;
  if (!has_crepe) {
    ResumeCooking(worker);
  } else if (CustomerManager::CountCustomer(area) == 0 || IsHeldUpByDrinks(Store(), workers)) {
    EatCrepe(worker);
  }
  return false;
}

void FieldCooking::GiftOrderAnim(WorkerInfo& worker, CustomerInfo& customer) {
  const Ref<Character> dog = worker.dog;
  const bool has_crepe = worker.crepe_food != FoodType::NONE;
  worker.handing_over = true;
  customer.reserve = true;
  dog->ReleaseItem();
  dog->SetStateStay(Pose::Stay_2, Dir::Up, -1);
  customer.guest->SetPose(Pose::Stay_2);
  customer.guest->SetGraphics();

  const Template gift = has_crepe ? PrefabData::GetGiftCrepe() : PrefabData::GetGiftDrink();
  gift.Instantiate<EffectCooking>(Owner())->Init(dog->Position() + kGiftStart, customer.guest->Position() + kGiftEnd,
                                                 has_crepe ? OrderKind::CREPE : OrderKind::DRINK, worker.crepe_food,
                                                 worker.drink_type,
                                                 {this, [this, id = dog->id] { GiftOrderAnimEnd(id); }});
  Sound::PlaySe(SeType::Gift);
}

void FieldCooking::GiftOrderAnimEnd(int worker_id) {
  WorkerInfo* worker = SearchWorker(worker_id);
  if (worker == nullptr) return;
  const int slot = worker->target_customer;
  CustomerInfo& customer = *SearchCustomer(slot);
  customer.reserve = false;
  customer.guest->SetPose(Pose::Stay_1);
  if (const DrinkType drink = worker->drink_type; drink != DrinkType::None) {
    GiveDrink(customer, drink);
    ParttimeManager::GiftDrink(area, worker_id, slot, drink, ParttimeManager::GetDrinkIdFromType(drink));
  } else {
    GiveCrepe(customer, worker->crepe_food);
    ParttimeManager::GiftCrepeConfirmCustomer(area, worker->target_crepe, worker_id, slot, worker->crepe_food);
  }
  worker->dog->SetPose(Pose::Stay_1);
  ResumeCooking(*worker);
}

}  // namespace kobalune
