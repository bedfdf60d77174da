/*
 * Runs the kitchen screen from opening to closing. Post finds the wagon first, since the food
 * getters read from it, then places the main dog and makes the copies of cooks and customers.
 * Update drives the cooks until Close hands the copies back and lets the base class shut the
 * field.
 */
#include "game/kitchen/field_cooking.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/drink.h"
#include "game/kitchen/trash.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/scene/territory_wagon.h"
#include "game/staff/item.h"
#include "game/ui/ui.h"

namespace kobalune {

KOBALUNE_COMPONENT(FieldCooking);

Ref<FieldCooking> FieldCooking::Current() { return UI::GetField().As<FieldCooking>(); }

void FieldCooking::Init(Ref<Manager> host) {
  Field::Init(host);
  SetCancelTouchEvent({this, [] { UI::CancelWorkButton(WorkType::Cooking); }});
  main_dog->FieldCookingMask();
  Sound::PlayBgm(area == Area::SPA ? BgmType::Field_11 : BgmType::Field_0, true);
  Sound::SetBgmNormal();
}

void FieldCooking::Post() {
  wagon = GetDefaultTerritory().As<TerritoryWagon>();
  main_dog->SetTerritory(wagon);
  main_dog->SetPurposePos(Purpose::Cooking);
  main_dog->AddItemWithMask(ItemType::CookingBeater);
  main_dog->SetGraphics();

  MakeWorkers();
  MakeCustomers();
  for (const WagonColorParts part : {WagonColorParts::Floor, WagonColorParts::Inner}) {
    wagon->SetColor(part, Store().color[part]);
  }
  // These ids are static and outlive a screen, so one left by an interrupted drag would keep the
  // staff away from that plate or dispenser here.
  Crepe::ClearProtectCrepeId();
  Drink::ClearProtectDrinkId();
  price_board = GetTerritory(TerritoryType::Frame)->Owner()->Get<ButtonObject>("PriceBoard");
  // Off while the screen opens; CompletedOpen turns it on only if the check for the town passes.
  ButtonDisabled(price_board, true);
}

void FieldCooking::CompletedOpen(bool /*first*/) {
  if (Data::IsAreaRegON(Area::TOWN)) ButtonEnabled(price_board);
}

void FieldCooking::Update() {
  // Closing has already returned the workers, so nothing may steer them any more.
  if (cooking_close) return;
  FieldUpdate();
  for (WorkerInfo& worker : workers) UpdateWorker(worker);
  for (const PlateData& plate : Store().plates) {
    if (plate.cook_crepe.state == CrepeState::BURNT) GetTrash()->Jump();
  }
}

void FieldCooking::Close(bool immediate) {
  // The exchange lets the handing back happen once, however often Close is called, while
  // Field::Close still gets each call with its own immediate flag.
  if (!std::exchange(cooking_close, true)) {
    ReturnWorkers();
    for (const CustomerInfo& customer : guests) ReturnCustomer(customer);
    Sound::PlayBgm(area, true);
    ButtonDisabled(price_board, false);
    Destroy(detail_price_board);
  }
  Field::Close(immediate);
}

Ref<Territory> FieldCooking::GetDefaultTerritory() { return GetTerritory(TerritoryType::WagonCooking); }

bool FieldCooking::PushedPriceBoard() {
  if (detail_price_board) {
    // Emptying the reference makes the next push load the list anew.
    Destroy(std::exchange(detail_price_board, {}));
    return false;
  }
  detail_price_board = Utils::Load("Prefab/UI/detail_price_board", GetTerritory(TerritoryType::Frame)->Owner());
  return true;
}

const List<Ref<Crepe>>& FieldCooking::GetCrepes() const { return wagon->crepes; }

const List<Ref<Drink>>& FieldCooking::GetDrink() const { return wagon->drinks; }

Ref<Trash> FieldCooking::GetTrash() const { return wagon->trash; }

const List<Ref<DropArea>>& FieldCooking::GetCustomers() const { return wagon->customers; }

StoreData& FieldCooking::Store() const { return data->store_data[area]; }

void FieldCooking::Hold(Ref<Character> figure, ItemType prop) {
  figure->ReleaseItem();
  figure->AddItemWithMask(prop);
  figure->SetGraphics();
}

void FieldCooking::HoldCrepe(Ref<Character> figure, FoodType topping) {
  Hold(figure, ItemType::Crepe);
  // Relies on Hold having just added the crepe as the last item.
  figure->items.back()->SetCrepeType(topping);
}

void FieldCooking::HoldDrink(Ref<Character> figure, DrinkType drink) {
  Hold(figure, ItemType::Drink);
  figure->items.back()->SetDrinkType(drink);
}

}  // namespace kobalune
