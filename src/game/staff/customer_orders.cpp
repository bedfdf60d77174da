/*
 * Decides what customers wish for, who gets an item that is ready, and what it costs. SetOrder
 * draws a wish for a crepe, a drink or both and stores it in the customer's record. Serving then
 * picks a customer at a counter, clears the matching wish, and lets Served decide whether the
 * customer leaves to eat or keeps waiting. The cleared wishes are the only note of progress, so a
 * wish must be read for the price before it is cleared, and cleared before Served runs. The price
 * goes back to the caller, and -1 means that nothing was handed over.
 */
#include "game/characters/character.h"
#include "game/data/price.h"
#include "game/data/utils.h"
#include "game/kitchen/field_cooking.h"
#include "game/staff/customer_manager.h"
#include "game/staff/roster.h"

namespace kobalune {

using roster::Wagon;

namespace {

using CM = CustomerManager;

// GetOrder casts the drawn index straight to OrderKind, so the order of the weights must follow
// the enumerators.
constexpr int kOrderWeights[] = {30, 20, 50};  // a crepe, a drink, both

// The foods of the first so many areas are on the menu.
int CountOpenFoods() {
  // The first area counts without a test, so the menu is never empty. Counting stops at the first
  // closed area: with areas 1 and 2 open and 3 closed the result is 3, even if area 4 is open.
  int count = 1;
  while (count < Area::MAX && Data::IsAreaRegON(count)) ++count;
  return count;
}

List<DrinkType> DrinksOnSale(int area) {
  List<DrinkType> drinks;
  for (const DrinkData& drink : Wagon(area).drink) {
    if (drink.IsUnlock()) drinks.push_back(drink.type);
  }
  return drinks;
}

bool WantsCrepe(const CustomerData& customer) { return customer.request_food != FoodType::NONE; }
bool WantsDrink(const CustomerData& customer) { return customer.request_drink != DrinkType::None; }

// The customers at the counters who pass the test, in the order in which they stepped up.
template <class Test>
List<int> AtCounters(int area, Test test) {
  List<int> slots = Wagon(area).order_customer;
  slots.RemoveIf([&](int slot) { return !test(CM::GetCustomer(area, slot)); });
  return slots;
}

// On screen a customer must stand at its counter, with no dog on the way to it.
int FirstReady(int area, const List<int>& slots) {
  // Off screen there is no figure to look at, so the first slot wins. On screen a slot is passed
  // over while its figure is absent or not yet buying; without a kitchen the test for a dog on its
  // way is skipped.
  for (const int slot : slots) {
    if (!roster::IsShown(area)) return slot;
    const Ref<Character> figure = Manager::GetCharacter(slot);
    const Ref<FieldCooking> kitchen = roster::KitchenIn(area);
    if (figure && figure->state == CharacterState::CrepeBuy && (!kitchen || kitchen->IsFreeCustomer(slot))) return slot;
  }
  return -1;
}

Ref<Character> ShownFigure(int area, int slot) { return roster::IsShown(area) ? Manager::GetCharacter(slot) : nullptr; }

// After one item has been handed over: the customer goes to eat, or waits for the other half of a set.
void Served(int area, int slot, OrderKind kind, bool liked) {
  // Relies on the caller having cleared the wish just served. For a set, the crepe leaves the
  // drink open and ends here; the drink then completes the order and frees the counter.
  if (!CM::IsCompleteOrder(area, slot)) {
    if (const Ref<FieldCooking> kitchen = roster::KitchenIn(area)) kitchen->_getMoney(slot, kind, liked);
    return;
  }
  // The counter is looked up while it still waits for this customer; -1 then marks it as waiting
  // for nobody.
  Data::instance->SetWaitKitchen(area, -1, CM::GetCustomerWaitKitchenId(area, slot));
  Data::instance->DeleteOrderCustomer(area, slot);
  CM::AddEating(area, slot, kind, liked);
}

}  // namespace

OrderKind CustomerManager::GetOrder(int area) {
  // Without an unlocked drink only crepes are ordered, which keeps SetOrder from asking
  // GetPupularDrink to draw from an empty list.
  return DrinksOnSale(area).empty() ? OrderKind::CREPE : static_cast<OrderKind>(Utils::GetRandomIndex(kOrderWeights));
}

FoodType CustomerManager::GetPopularFood(int /*area*/) { return Data::FoodByArea(Random::Range(0, CountOpenFoods())); }

DrinkType CustomerManager::GetPupularDrink(int area) {
  const List<DrinkType> drinks = DrinksOnSale(area);
  // Needs at least one unlocked drink in the area, as an empty list has no element to return.
  return drinks[Random::Range(0, drinks.Count())];
}

// Away from the player's eyes everybody has a strawberry crepe.
void CustomerManager::SetOrder(int area, int slot) {
  FoodType food = FoodType::STRAWBERRY;
  DrinkType drink = DrinkType::None;
  if (area == Data::instance->main_area) {
    // A kind that is neither CREPE nor DRINK passes both tests below and so fills both wishes.
    const OrderKind kind = GetOrder(area);
    food = kind != OrderKind::DRINK ? GetPopularFood(area) : FoodType::NONE;
    if (kind != OrderKind::CREPE) drink = GetPupularDrink(area);
  }
  Data::instance->SetRequestFood(area, slot, food);
  Data::instance->SetRequestDrink(area, slot, drink);
}

FoodType CustomerManager::GetHarvestFood(int area) {
  const int open_foods = CountOpenFoods();
  if (open_foods == 1) return FoodType::STRAWBERRY;
  const EnumArray<FoodType, int> stock = Wagon(area).fridge.GetFoodCount();
  List<int> weights;
  // The weight falls by two for each piece in stock. Were FridgeMax 20, a food with 3 pieces would
  // weigh 14 and one with 10 would weigh 0; beyond half of FridgeMax the weight is negative.
  for (int home = 0; home < open_foods; ++home)
    weights.push_back(FridgeData::FridgeMax - 2 * stock[Data::FoodByArea(home)]);
  const int drawn = Utils::GetRandomIndex(weights);
  return drawn == -1 ? FoodType::NONE : Data::FoodByArea(drawn);
}

int CustomerManager::ChooseCustomer(int area, FoodType topping) {
  // Whoever asked for this topping goes first; failing that, a ready customer with another crepe
  // wish takes it at the price for an unliked one.
  const int fan = FirstReady(area, AtCounters(area, [&](auto& customer) { return customer.request_food == topping; }));
  return fan != -1 ? fan : FirstReady(area, AtCounters(area, WantsCrepe));
}

int CustomerManager::ChooseDrinkCustomer(int area, DrinkType type) {
  const int fan = FirstReady(area, AtCounters(area, [&](auto& customer) { return customer.request_drink == type; }));
  // On screen a drink goes only to someone who asked for it. Off screen it may go to the last
  // thirsty customer in line instead.
  if (fan != -1 || roster::IsShown(area)) return fan;
  const List<int> thirsty = AtCounters(area, WantsDrink);
  return thirsty.empty() ? -1 : thirsty.back();
}

int CustomerManager::FixCrepe(int area, FoodType topping, int& slot, int counter) {
  // A given counter skips the readiness test of ChooseCustomer. `slot` is written before the order
  // is checked, so it changes even when the answer is -1.
  slot = counter != -1 ? Wagon(area).plates[counter].wait_chara : ChooseCustomer(area, topping);
  return FixCrepeConfirmCustomer(area, topping, slot);
}

int CustomerManager::FixCrepeConfirmCustomer(int area, FoodType topping, int slot) {
  // The counter is tested first, so the customer's record is read only once a counter is known to
  // wait for that slot.
  if (GetCustomerWaitKitchenId(area, slot) == -1 || !WantsCrepe(GetCustomer(area, slot))) return -1;
  const bool liked = GetCustomer(area, slot).request_food == topping;
  Data::instance->SetRequestFood(area, slot, FoodType::NONE);
  if (const Ref<Character> figure = ShownFigure(area, slot)) figure->SetEatingCrepe(topping);
  Served(area, slot, OrderKind::CREPE, liked);
  return SetCrepePrice(topping, liked);
}

int CustomerManager::FixDrinkConfirmCustomer(int area, DrinkType type, int slot) {
  if (GetCustomerWaitKitchenId(area, slot) == -1 || !WantsDrink(GetCustomer(area, slot))) return -1;
  // Compared before the next line clears the wish; afterwards the match could no longer be told.
  const bool liked = GetCustomer(area, slot).request_drink == type;
  Data::instance->SetRequestDrink(area, slot, DrinkType::None);
  if (const Ref<Character> figure = ShownFigure(area, slot)) figure->SetDrink(type);
  Served(area, slot, OrderKind::DRINK, liked);
  return SetDrinkPrice(type, liked);
}

int CustomerManager::SetCrepePrice(FoodType topping, bool liked) {
  // Only works out the price and stores nothing; the same holds for SetDrinkPrice.
  const int bonus = Data::instance->GetCrepeBonus(topping);
  return liked ? Price::BuyCrepe(topping, bonus) : Price::BuyUnLikeCrepe(topping, bonus);
}

int CustomerManager::SetDrinkPrice(DrinkType type, bool liked) {
  const int bonus = Data::instance->GetDrinkBonus(type);
  return liked ? Price::BuyDrink(type, bonus) : Price::BuyUnLikeDrink(type, bonus);
}

bool CustomerManager::IsCompleteOrder(int area, int slot) {
  return !WantsCrepe(GetCustomer(area, slot)) && !WantsDrink(GetCustomer(area, slot));
}

int CustomerManager::GetOrderCrepeCount(int area) { return AtCounters(area, WantsCrepe).Count(); }

bool CustomerManager::IsOrderDrinkOnly(int area) {
  // True as soon as one customer wants just a drink, even if others at the counters want crepes.
  return !AtCounters(area, [](auto& customer) { return WantsDrink(customer) && !WantsCrepe(customer); }).empty();
}

int CustomerManager::GetDrinkLikeCustomerId(int area, DrinkType type) {
  // Goes by the wish alone, without the on-screen readiness test that ChooseDrinkCustomer applies.
  const List<int> fans = AtCounters(area, [&](auto& customer) { return customer.request_drink == type; });
  return fans.empty() ? -1 : fans.front();
}

}  // namespace kobalune
