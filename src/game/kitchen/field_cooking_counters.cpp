/*
 * Looks after the customers at the counters, each a copy on this screen with a hidden twin in the
 * play scene. A copy shows its open wishes as balloons and takes the player's food only while it
 * stands waiting. A completed order makes it pay and walk to the door, where it is removed and its
 * twin appears again; closing the screen returns the remaining twins at once. The guests list
 * holds the copies, the stored records hold the wishes, and customer_id links the two.
 */
#include "game/kitchen/field_cooking.h"

#include "game/characters/character.h"
#include "game/characters/feels.h"
#include "game/data/data.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drink.h"
#include "game/scene/effect.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/common.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"

namespace kobalune {
namespace {

using CustomerInfo = FieldCooking::CustomerInfo;

// Where a customer's first and second balloon hang.
constexpr Array<Vec2, 2> kWishPos = {{{0.03F, 0.25F}, {-0.16F, 0.3F}}};
constexpr Array<Vec2, 2> kReactionPos = {{{0.1F, 0.25F}, {-0.06F, 0.3F}}};
constexpr int kBalloonOrder = 2000;
constexpr float kReactionSeconds = 2;

constexpr int kCoinsWhenLiked = 5;
constexpr int kCoinsOtherwise = 2;
constexpr Vec2 kCoinOffset{0, 0.08F};
constexpr int kCoinOrder = 10000;

// How a customer faces at a counter of each area's wagon; none leaves it as it is.
constexpr Array<Dir, Area::MAX> kCustomerFacing = {Dir::Right, Dir::Right, Dir::Up, Dir::Up, Dir::None};

void PlaceBalloon(Feels& balloon, Vec2 pos, int place) {
  balloon.FieldMask();
  balloon.SetPosition(pos);
  // The second balloon starts ten orders above the first, 2010 after 2000, so the two overlap in a
  // fixed order.
  balloon.SetOrderInLayer(kBalloonOrder + place * 10);
}

void AddWish(CustomerInfo& customer, FeelsType wish) {
  const Ref<Feels> balloon = Feels::Create(customer.guest->Owner());
  Common::IsFeelTypeDrink(wish) ? balloon->SetDrink(wish) : balloon->SetHarvest(wish);
  balloon->SetBalloon(Feels::BalloonType::Simple);
  balloon->type = wish;
  // The count before the push is the place: a drink wished for alone takes place 0, and place 1
  // when a crepe wish came first. There are only two places, so the list must be emptied before
  // the wishes are added again.
  const int place = customer.feel_list.Count();
  PlaceBalloon(*balloon, kWishPos[place], place);
  customer.feel_list.push_back(balloon);
}

// Turns the wish that has been served into a smile or a bitter smile.
void React(CustomerInfo& customer, OrderKind order, bool liked, Callback<> afterwards) {
  const auto is_served = order == OrderKind::DRINK ? Common::IsFeelTypeDrink : Common::IsFeelTypeCrepe;
  for (int place = 0; place < customer.feel_list.Count(); ++place) {
    Ref<Feels>& balloon = customer.feel_list[place];
    // A balloon may be gone already, and the other wish must keep its own.
    if (!balloon || !is_served(balloon->type)) continue;
    balloon->Destroy();
    balloon = Feels::Create(customer.guest->Owner());
    liked ? balloon->SetSmile() : balloon->SetBitterSmile();
    // Moving the callback inside the loop works because the function returns right after. If no
    // balloon matches, the callback never runs.
    balloon->SetExpires(kReactionSeconds, std::move(afterwards));
    return PlaceBalloon(*balloon, kReactionPos[place], place);
  }
}

// Ends any walk and sets the state that WillingCustomer asks for, so the customer can be served
// from here on.
void StandAtCounter(Character& customer, Dir facing) {
  customer.target.Clear();
  customer.SetStateStay(Pose::Stay_1, facing, -1);
  customer.SetState(CharacterState::CrepeBuy);
}

}  // namespace

// The pointer leads into the guests list, so don't keep it across adding or removing a guest.
CustomerInfo* FieldCooking::SearchCustomer(int customer_id) {
  for (CustomerInfo& customer : guests) {
    if (customer.guest->customer_id == customer_id) return &customer;
  }
  return nullptr;
}

Ref<Character> FieldCooking::_addCharacter(int customer_id, CharacterType kind, int id, ClothesSet clothes,
                                           Purpose purpose) {
  // A customer who already has a copy gets no second one, which keeps each id unique in the guests
  // list.
  if (const CustomerInfo* known = SearchCustomer(customer_id)) return known->guest;
  const Ref<Character> guest = Field::_addCharacter(customer_id, kind, id, clothes, purpose);
  customers.push_back(guest);
  guest->SetDir(Dir::Down);
  guest->FieldMask();
  guest->SetGraphics();
  guests.push_back({guest});
  return guest;
}

// Makes the copy, at its counter or at the door. The twin waits out of sight at its own counter.
Ref<Character> FieldCooking::AddCustomer(int customer_id, bool at_counter) {
  const CustomerData& record = Store().customers[customer_id];
  // The state is written before CounterPurpose runs, because that derives the counter from the
  // stored state.
  data->SetState(area, customer_id, CustomerManager::Arrived(record.state));
  const Purpose counter = CounterPurpose(customer_id);
  if (const Ref<Character> twin = m->_getCharacter(customer_id)) {
    // The twin leaves its old node and is put at the counter at once, so it is already in place
    // when ReturnCustomer shows it again.
    twin->ReleaseNode();
    twin->SetPurposePos(counter);
    twin->target.Clear();
    twin->RemoveSpeech();
    twin->SetEnabled(false);
  }
  return _addCharacter(customer_id, record.type, record.id, record.clothes,
                       at_counter ? counter : Purpose::CustomerEnter);
}

Purpose FieldCooking::CounterPurpose(int customer_id) const {
  return CustomerManager::GetPurposeFromPlateID(CustomerManager::CounterOf(Store().customers[customer_id].state));
}

void FieldCooking::MakeCustomers() {
  for (const int slot : Store().order_customer) {
    // With -1 the state belongs to no counter, and the customer gets no copy.
    if (CustomerManager::CounterOf(Store().customers[slot].state) == -1) continue;
    const Ref<Character> guest = AddCustomer(slot, true);
    StandAtCounter(*guest, Dir::Down);
    // SetFeel reads the wishes from the record, so the order has to exist first.
    EnsureOrder(slot);
    SetFeel(guest);
  }
}

void FieldCooking::GoOrder(int customer_id) {
  // AddCustomer runs before the argument is worked out, so CounterPurpose sees the state it has
  // just stored.
  AddCustomer(customer_id, false)->SetPurpose(CounterPurpose(customer_id));
}

void FieldCooking::EnsureOrder(int customer_id) {
  const CustomerData& record = Store().customers[customer_id];
  // Only a customer without either wish gets a new order; one still waiting for the second half of
  // an order keeps it.
  if (record.request_food == FoodType::NONE && record.request_drink == DrinkType::None) {
    CustomerManager::SetOrder(area, customer_id);
  }
}

void FieldCooking::SetFeel(Ref<Character> customer) {
  CustomerInfo* info = SearchCustomer(customer->customer_id);
  if (info == nullptr) return;
  // Emptying the list first makes AddWish count its places from 0 again.
  for (const Ref<Feels>& balloon : std::exchange(info->feel_list, {})) {
    if (balloon) balloon->Destroy();
  }
  const CustomerData& record = Store().customers[customer->customer_id];
  if (record.request_food != FoodType::NONE) {
    // Both enums must keep the same order: a topping of value 2 gets the second entry after
    // Strawberry. The drinks count from DrinkCola in the same way.
    AddWish(*info, static_cast<FeelsType>(ToInt(FeelsType::Strawberry) + ToInt(record.request_food)));
  }
  if (record.request_drink != DrinkType::None) {
    AddWish(*info, static_cast<FeelsType>(ToInt(FeelsType::DrinkCola) + ToInt(record.request_drink)));
  }
}

// The customer who stands at that counter and is not being handed anything; null when there is none.
CustomerInfo* FieldCooking::WillingCustomer(int counter) {
  // An id that no guest has gives null here, so an empty counter needs no check of its own. The
  // counter doubles as the index of the plate.
  CustomerInfo* customer = SearchCustomer(Store().plates[counter].wait_chara);
  const bool willing = customer != nullptr && customer->guest->state == CharacterState::CrepeBuy && !customer->reserve;
  return willing ? customer : nullptr;
}

void FieldCooking::GiveCrepe(CustomerInfo& customer, FoodType topping) {
  HoldCrepe(customer.guest, topping);
  customer.guest->SetEatingCrepe(topping);
  // The twin is told too, because it is the one that goes on in the play scene.
  if (const Ref<Character> twin = m->_getCharacter(customer.guest->customer_id)) twin->SetEatingCrepe(topping);
}

void FieldCooking::GiveDrink(CustomerInfo& customer, DrinkType drink) {
  HoldDrink(customer.guest, drink);
  customer.guest->SetDrink(drink);
  if (const Ref<Character> twin = m->_getCharacter(customer.guest->customer_id)) twin->SetDrink(drink);
}

// All checks come before the first change, so a refused crepe leaves customer and plate as they
// were. The topping is not compared with the wish: any finished crepe is accepted while some crepe
// is still wanted.
bool FieldCooking::FixCrepeForCustomers(Ref<Crepe> crepe, int counter) {
  CustomerInfo* customer = WillingCustomer(counter);
  if (customer == nullptr || crepe->Record().state != CrepeState::COMPLETE) return false;
  if (Store().customers[customer->guest->customer_id].request_food == FoodType::NONE) return false;
  main_dog->SetCustomerServiceSpeech();
  GiveCrepe(*customer, crepe->Record().food_type);
  ParttimeManager::GiftCrepeMain(area, crepe->id, counter);
  data->SetMissionAchievement(MissionCategory::SalesCrepe, 0);
  Data::Save();
  return true;
}

bool FieldCooking::FixDrinkForCustomers(Ref<Drink> drink, int counter) {
  CustomerInfo* customer = WillingCustomer(counter);
  if (customer == nullptr || drink->Record().state != DrinkState::COMPLETE) return false;
  const int slot = customer->guest->customer_id;
  // Here too the kind of drink is not compared, only whether a drink is still wanted.
  if (Store().customers[slot].request_drink == DrinkType::None) return false;
  main_dog->SetCustomerServiceSpeech();
  GiveDrink(*customer, drink->drink_type);
  ParttimeManager::GiftDrink(area, -1, slot, drink->drink_type, drink->id);
  Data::Save();
  return true;
}

void FieldCooking::Leave(int customer_id, OrderKind order, bool like_food) {
  CustomerInfo* customer = SearchCustomer(customer_id);
  if (customer == nullptr) return;
  if (const Ref<Character> twin = m->_getCharacter(customer_id)) twin->ReleaseNode();
  // The door serves as way in and way out under the same purpose, so this state is what tells
  // ArriveAtcustomerExit that the customer is leaving.
  customer->state = CustomerInfo::eState::EXIT;
  customer->guest->SetPurpose(Purpose::CustomerEnter);
  _getMoney(customer_id, order, like_food);
}

void FieldCooking::_getMoney(int customer_id, OrderKind order, bool like_food) {
  CustomerInfo* customer = SearchCustomer(customer_id);
  if (customer == nullptr) return;
  const Ref<Character> guest = customer->guest;
  // The callback holds the guest and not the CustomerInfo pointer, since the list may have changed
  // by the time it runs. SetFeel looks the customer up again, does nothing if it has left, and
  // otherwise shows the wishes still in the record.
  React(*customer, order, like_food, {this, [this, guest] { SetFeel(guest); }});

  // The price follows from what the guest was given, not from what it asked for, so the food must
  // be set on the guest before this call.
  const int price = order == OrderKind::DRINK ? CustomerManager::SetDrinkPrice(guest->drinking, like_food)
                                              : CustomerManager::SetCrepePrice(guest->eating_crepe, like_food);
  const Ref<Effect> coins = Effect::Coin(price, like_food ? kCoinsWhenLiked : kCoinsOtherwise,
                                         m->PositionOf(guest->Owner()) + kCoinOffset, UI::GetUICoin(), Color());
  coins->SetLayer(Layer::Field);
  coins->SetOrderInLayer(kCoinOrder);
  coins->AddFinishCallback({coins, [price] { UICoin::FinishedEffectCoin(price); }});
}

void FieldCooking::ArriveAtcustomerExit(Ref<Character> customer) {
  const CustomerInfo* info = SearchCustomer(customer->customer_id);
  // Once closing has begun, Close returns the guests itself, so an arrival must not do it again. A
  // newcomer still in the WAIT state is ignored as well.
  if (cooking_close || info == nullptr || info->state != CustomerInfo::eState::EXIT) return;
  // Must precede the removal, because info points into the list.
  ReturnCustomer(*info);
  guests.RemoveIf([customer](const CustomerInfo& other) { return other.guest == customer; });
  RemoveCustomer(customer->customer_id);
}

// Shows the twin again: on its way to eat, or waiting at its counter.
void FieldCooking::ReturnCustomer(const CustomerInfo& customer) {
  const int slot = customer.guest->customer_id;
  const bool served = customer.state == CustomerInfo::eState::EXIT;
  // GoOrder gives no order, so a customer still on the way to the counter may lack one.
  if (!served) EnsureOrder(slot);
  // The copy stays in view while the frame closes, but must not arrive anywhere.
  customer.guest->target.Clear();
  customer.guest->SetStateStay(Pose::Stay_1, customer.guest->dir, -1);

  const Ref<Character> twin = m->_getCharacter(slot);
  if (!twin) return;
  twin->SetEnabled(true);
  if (served) return twin->CatchCrepe(twin->last_order, true);
  // AddCustomer has already put the twin at its counter; it is placed again only if it holds no
  // node.
  if (!twin->node) twin->SetPurposePos(CounterPurpose(slot));
  StandAtCounter(*twin, kCustomerFacing[area] != Dir::None ? kCustomerFacing[area] : twin->dir);
}

}  // namespace kobalune
