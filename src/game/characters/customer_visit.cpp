/*
 * Leads a customer through queue, counter, meal and way home, recording each stage in Data under
 * the main area and the customer's slot. SetEatingCrepe and SetDrink note what was bought,
 * PrepareCrepeEating puts the first item in its hands, and OnCrepeEating swaps it for the other
 * half and ends the meal. Several steps differ by scene: a kitchen field is told what happened,
 * while in the store the customer's own purpose and record are changed directly.
 */
#include "game/characters/arrival_events.h"
#include "game/characters/character_steps.h"
#include "game/characters/speech.h"
#include "game/data/data.h"
#include "game/kitchen/field_cooking.h"
#include "game/kitchen/field_flyer.h"
#include "game/minigames/field_puzzle.h"
#include "game/scene/route_node.h"
#include "game/staff/customer_manager.h"
#include "game/staff/item.h"
#include "game/ui/bone.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

using CM = CustomerManager;

constexpr float kCounterSlack = 0.05F;
constexpr float kGreetingTime = 10;
constexpr int kTastyOdds = 60;

int MainArea() { return Data::instance->main_area; }

void HoldCrepe(Character& customer) {
  const Ref<Item> crepe = customer.AddItem(ItemType::Crepe);
  if (customer.eating_crepe != FoodType::NONE) crepe->SetCrepeType(customer.eating_crepe);
}

void HoldDrink(Character& customer) {
  const Ref<Item> drink = customer.AddItem(ItemType::Drink);
  if (customer.drinking != DrinkType::None) drink->SetDrinkType(customer.drinking);
}

// Whoever bought a set goes on to its other half.
void TakeSecondCourse(Character& customer) {
  // Runs on every update of the meal's second half. The swap happens once, because the first item
  // is no longer held afterwards; last_order itself stays unchanged.
  const OrderKind first = customer.last_order;
  if (first == OrderKind::DRINK && customer.eating_crepe != FoodType::NONE && customer.HasItem(ItemType::Drink)) {
    customer.ReleaseItem(ItemType::Drink);
    HoldCrepe(customer);
  } else if (first == OrderKind::CREPE && customer.drinking != DrinkType::None && customer.HasItem(ItemType::Crepe)) {
    customer.ReleaseItem(ItemType::Crepe);
    HoldDrink(customer);
  }
}

// A bone is left only where the player can see it.
bool CanSetBone(Character& customer) {
  const Ref<Camera> camera = Camera::Main();
  const Vec2 center = camera->ScreenToWorld(Screen::Size() / 2);
  Corner view;
  // Centre to corner is half the view, hence the doubling: a corner 3 across and 5 up gives a view
  // of 6 by 10.
  view.Set(customer.m->Owner()->ToLocal(center), (camera->ScreenToWorld(Screen::Size()) - center) * 2);
  return view.FitIn(customer.GetRegionCorner());
}

void FinishMeal(Character& customer) {
  // Released before the Onsen item is added, so that this call cannot take that one too.
  customer.ReleaseItem();
  // Only the way home depends on getting up; the bone and the Onsen item do not.
  if (steps::GetUp(customer)) {
    Data::instance->SetState(MainArea(), customer.customer_id, CustomerState::GO_HOME);
    customer.SetPurpose(Purpose::CustomerEnter);
  }
  if (CanSetBone(customer)) Bone::SetBone(customer.m, customer.Position());
  if (steps::IsIn(customer, TerritoryType::Spa)) customer.AddItem(ItemType::Onsen);
}

}  // namespace

void Character::SetEatingCrepe(FoodType food) {
  eating_crepe = food;
  // Of a crepe and a drink, the one set last is held first: a crepe followed by a drink starts the
  // meal with the drink and moves on to the crepe at half time.
  last_order = OrderKind::CREPE;
}

void Character::SetDrink(DrinkType drink) {
  drinking = drink;
  last_order = OrderKind::DRINK;
}

void Character::CatchCrepe(OrderKind kind, bool like_food) {
  // In the store the customer goes straight to eating. Elsewhere the kitchen is told, and on a map
  // that is not a kitchen nothing happens.
  if (steps::SceneOf(*this) == SceneType::Store) return SetPurposeAnywhere(Purpose::CrepeEating);
  const Ref<FieldCooking> kitchen = m.As<FieldCooking>();
  if (kitchen && kind == OrderKind::DRINK) kitchen->CatchDrink(customer_id, like_food);
  if (kitchen && kind == OrderKind::CREPE) kitchen->CatchCrepe(customer_id, like_food);
}

void Character::CancelEatingCustomer(Ref<Character> customer) {
  if (customer) customer->m->RemoveCustomer(customer->customer_id);
}

namespace steps {

void OnCrepeBuy(Character& customer) {
  // Standing within the slack of its node, the customer is left alone. Once off it, the customer
  // is sent back to the node it holds, with the purpose of the counter it waits at; -1 means there
  // is no such counter.
  if (!IsOffNode(customer, kCounterSlack)) return;
  const int counter = CM::GetCustomerWaitKitchenId(MainArea(), customer.customer_id);
  if (counter != -1) customer._setPurpose(CM::GetPurposeFromPlateID(counter), -1, customer.node);
}

void OnCrepeEating(Character& customer) {
  if (customer.IsTimePassed()) return FinishMeal(customer);
  // With an expire_time of 20, the swap comes at 10 and the meal ends at 20.
  if (customer.elapsed_time >= customer.expire_time / 2) TakeSecondCourse(customer);
  if (!customer.speech && OneIn(kTastyOdds)) customer.SetTastySpeech();
}

}  // namespace steps

namespace events {

void PrepareSetOrder(Character& customer) {
  // A customer that already shows a speech or a feeling keeps it.
  if (!customer.m.As<FieldCooking>() || customer.speech || customer.feel) return;
  customer.SetGreetingSpeech(true);
  // Checked again, since the greeting may leave the customer without a speech.
  if (customer.speech) customer.speech->SetExpireTime(kGreetingTime);
}

void PrepareCrepeEating(Character& customer) {
  if (customer.last_order == OrderKind::DRINK) HoldDrink(customer);
  if (customer.last_order == OrderKind::CREPE) HoldCrepe(customer);
}

void EventSetProcession(Character& customer) {
  Data::instance->SetState(MainArea(), customer.customer_id, CustomerState::WAIT_PROCESSION);
}

void EventSetOrder(Character& customer) {
  const int slot = customer.customer_id;
  const CustomerData& record = CM::GetCustomer(MainArea(), slot);
  // Done on every arrival, even for one who has ordered before and leaves at the check below.
  Data::instance->SetState(MainArea(), slot, CM::Arrived(record.state));
  const Ref<FieldCooking> kitchen = FieldCooking::Current();
  if (kitchen && steps::SceneOf(customer) == SceneType::Field) customer.RemoveSpeech();
  // One who steps back after being jostled off the counter has ordered already.
  if (!CM::IsCompleteOrder(MainArea(), slot)) return;
  CM::SetOrder(MainArea(), slot);
  // With a current kitchen the order leads to SetFeel; without one the customer only greets.
  kitchen ? kitchen->SetFeel(&customer) : customer.SetGreetingSpeech(true);
}

void EventSetCustomerEnter(Character& customer) {
  const int slot = customer.customer_id;
  if (steps::SceneOf(customer) == SceneType::Store) {
    Data::instance->DeleteEatingCustomer(MainArea(), slot);
    Data::instance->ClearCustomerData(MainArea(), slot);
    // Comes last, and works on the copied slot, so nothing reads the customer after its removal.
    customer.m->RemoveCustomer(slot);
  } else if (const Ref<FieldCooking> kitchen = customer.m.As<FieldCooking>()) {
    kitchen->ArriveAtcustomerExit(&customer);
  }
}

void EventFlyerGate(Character& customer) {
  // Looks at the field on screen, not at the customer's own map, and does nothing unless that is a
  // FieldFlyer.
  if (const Ref<FieldFlyer> street = UI::GetField().As<FieldFlyer>()) street->ArriveAtGate(customer.customer_id);
}

void EventSetPuzzleCustomerEnter(Character& customer) {
  // Expects the customer's map to be a FieldPuzzle.
  customer.m.As<FieldPuzzle>()->ReplaceCustomer(dynamic_cast<CharacterPuzzle*>(&customer));
}

void EventSetPuzzleCustomerWait(Character& customer) {
  customer.SetStateStay(Pose::Stay_1, Dir::Right, -1);
  customer.FieldCookingMask();
}

}  // namespace events

}  // namespace kobalune
