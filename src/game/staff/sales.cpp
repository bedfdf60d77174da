/*
 * Turns handed-over crepes and drinks into money. `CustomerManager` checks the order and answers
 * the price, or -1 when the customer does not take it, and in that case nothing is booked and the
 * goods stay where they are. Sales at the shown wagon become coins at once; those elsewhere pile
 * up in the area's stock until `GetStockSales` pays them out. Either way the coins pass through
 * `Earn`, which keeps the balance and the running total in step.
 */
#include "game/characters/character.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/drink_manager.h"
#include "game/kitchen/field_cooking.h"
#include "game/scene/effect.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/roster.h"
#include "game/ui/ui.h"
#include "game/ui/ui_coin.h"

namespace kobalune {
namespace {

using roster::Wagon;

void Earn(int coins) {
  Data::instance->AddCoins(coins);
  ParttimeManager::SetTotalCoin(coins);
}

// The counter goes up when the coin from the customer reaches it.
void ShowPayment(int slot, int money) {
  const Ref<Character> customer = Manager::GetCharacter(slot);
  // With no figure for the coin to start from, the counter is brought up to date directly.
  if (!customer) return UICoin::FinishedEffectCoin(money);
  const Ref<Manager> scene = Manager::instance;
  const Ref<Effect> burst = Effect::Coin(money, 1, scene->PositionOf(customer->Owner()), UI::GetUICoin(), {});
  burst->SetLayer(Layer::Default);
  burst->SetOrderInLayer(scene->last_order_in_layer);
  burst->AddFinishCallback({scene, [money] { UICoin::FinishedEffectCoin(money); }});
}

// Books what a dog, or the player as -1, has handed over; nothing when the customer did not take it.
void BookHandOver(int area, int worker_id, int slot, int price) {
  if (price == -1) return;
  ParttimeManager::SetCrepeSales(area, slot, price);
  // Only a dog in the kitchen screen thanks the customer.
  if (roster::KitchenOf(worker_id)) roster::Figure(worker_id)->SetCustomerServiceSpeech();
}

}  // namespace

void ParttimeManager::SetCrepeSales(int area, int slot, int money) {
  if (!roster::IsShown(area)) return Data::instance->AddStockSales(area, money);
  Earn(money);
  Data::instance->SetStockSales(area, 0);
  // The flying coin is left out while the kitchen screen is open for this area.
  if (!roster::KitchenIn(area)) ShowPayment(slot, money);
}

void ParttimeManager::SetTotalCoin(int coin) {
  Data::instance->SetTotalCoin(coin);
  // The argument is the amount of one sale, but the missions are measured against the total, which
  // is read back after the update.
  roster::ReportMilestone(MissionCategory::Earnings, MissionData::EarningsValues.items, Data::instance->total_coin);
}

void ParttimeManager::GiftCrepeMain(int area, int plate, int counter) {
  CrepeData& crepe = Wagon(area).plates[plate].cook_crepe;
  int slot = -1;
  const int price = CustomerManager::FixCrepe(area, crepe.food_type, slot, counter);
  // Leaving here keeps the crepe on its plate, so the player can offer it to someone else.
  if (price == -1) return;
  // Paid directly, without the flying coin of `SetCrepeSales`.
  Earn(price);
  CrepeManager::Clean(crepe);
}

void ParttimeManager::GiftCrepeConfirmCustomer(int area, int /*plate*/, int worker_id, int slot, FoodType topping) {
  BookHandOver(area, worker_id, slot, CustomerManager::FixCrepeConfirmCustomer(area, topping, slot));
}

void ParttimeManager::GiftDrink(int area, int worker_id, int slot, DrinkType type, int drink_id) {
  const int price = CustomerManager::FixDrinkConfirmCustomer(area, type, slot);
  BookHandOver(area, worker_id, slot, price);
  // In the kitchen screen the cup left its dispenser when it was picked up.
  if (price != -1 && !roster::KitchenIn(area)) DrinkManager::Clean(Wagon(area).drink[drink_id]);
}

// The types repeat over the dispensers: if `Max` were 3, types 1 and 4 would both come from
// dispenser 1.
int ParttimeManager::GetDrinkIdFromType(DrinkType type) { return ToInt(type) % DrinkData::Max; }

void ParttimeManager::GetStockSales(int area) {
  // Copied before the stock is cleared, because the amount is still needed for the payment
  // display.
  const int coins = Wagon(area).stock_sales;
  if (coins <= 0) return;
  Earn(coins);
  Data::instance->SetStockSales(area, 0);
  UI::SetPayment(area, coins);
}

}  // namespace kobalune
