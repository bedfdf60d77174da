/*
 * Runs a storage yard's screen from opening to closing. Post binds the widgets and asks for a
 * courier, CompletedOpen shows the controls, Update goes on asking while the screen runs, and
 * Close takes it all down. Buying room starts in PushedPlus, which puts up the prompt, and ends in
 * ConfirmPrompt, which raises the level and takes the coins. What the boxes hold and how the
 * storage looks come from the subclass through virtual calls.
 */
#include "game/furniture/field_storage.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/data/sprite_common.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/button_object.h"
#include "game/scene/gauge.h"
#include "game/scene/sound.h"
#include "game/scene/territory.h"
#include "game/staff/services.h"
#include "game/ui/smoke.h"
#include "game/ui/stock_image.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kBuildingSeconds = 1.5F;

}  // namespace

void FieldStorage::Post() {
  const ControllerType opener = kind == StockType::Furniture ? ControllerType::Furniture : ControllerType::Clothes;
  SetCancelTouchEvent({this, [opener] { UI::CancelControllerButton(opener); }});

  main_dog->FieldMask();
  main_dog->SetTerritory(GetDefaultTerritory());
  main_dog->SetPurposePos(Purpose::AnonymousEnter);
  main_dog->SetPurpose(Purpose::AnonymousConnectEnter);
  main_dog->SetGraphics();
  for (const char* name : {"AnonymousObject_1", "AnonymousLight_0", "AnonymousLight_1"}) {
    SetFurniture(Owner()->Get<Furniture>(name), false, true, GetTerritory(TerritoryType::FieldOutside), true);
  }
  BuildStorage();

  cursor = Widget("cursor")->Get<ButtonObject>();
  plus_button = Widget("plus_button")->Get<ButtonObject>();
  for (const Ref<ButtonObject>& button : {cursor, plus_button}) button->Init();
  cursor->SetEnabled(false);
  SetPlusButton();

  SetFixUI(0, Owner()->Child("Frame/stock_area"));
  stock_count = Owner()->Get<StockImage>("Frame/stock_area/stock");
  stock_count->Show(kind);

  InitDeliveryBox();
  // A request granted while the screen is still being set up also sets the courier's arrival
  // position. Requests from Update leave that step out.
  if (RequestDelivery()) Services::DeliveryDriver()->SetDeliveryArrivalPos();
}

void FieldStorage::CompletedOpen(bool /*first*/) {
  for (const Ref<Object>& control : {stock_count->Owner(), Widget("tray")}) control->SetActive(true);
  cursor->Owner()->SetActive(true);
  cursor->SetEnabled(true);
  for (const DeliveryBox& slot : delivery_boxes) {
    slot.button->Owner()->SetActive(true);
    slot.SetEnabled(static_cast<bool>(slot.product.contents));
  }
}

void FieldStorage::Update() {
  FieldUpdate();
  if (state == State::Running) RequestDelivery();
}

void FieldStorage::Close(bool immediate) {
  CloseAcceptScreen();
  RemoveSales();
  HideDetail();
  for (const Ref<Object>& control : {stock_count->Owner(), cursor->Owner(), Widget("tray")}) control->SetActive(false);
  for (const DeliveryBox& slot : delivery_boxes) slot.button->Owner()->SetActive(false);
  if (const Ref<Character> courier = Services::DeliveryDriver()) courier->RemoveSpeech();
  Services::FinishedDelivery();
  Services::RemoveDeliveryBike();
  // Boxes may still be moving up, and that routine works on the slots and the detail panel of this
  // screen.
  delivery_routine.Stop();
  Field::Close(immediate);
}

void FieldStorage::SetPlusButton() {
  const std::optional<Vec2> point = PlusButtonPoint();
  // After the last level there is no point, so the button is hidden and its old position no longer
  // matters.
  plus_button->Owner()->SetActive(point.has_value());
  if (point) plus_button->Owner()->SetWorldPosition(*point);
}

bool FieldStorage::PushedPlus(Ref<ButtonObject> button) {
  button->Convex();
  RemoveSales();
  sales.emplace(Utils::Load("Prefab/Field/FieldStoragePlus", Owner()), Callback<>(this, &FieldStorage::RemoveSales));
  sales->icon->sprite = SpriteCommon::GetStockIcon(kind);
  sales->SetPrice(NextLevelPrice());
  return true;
}

void FieldStorage::ConfirmPrompt() {
  // RemoveSales empties the prompt below, so a second confirm for the same prompt ends here and
  // takes no more coins.
  if (!sales) return;
  // Read before Enlarge, because NextLevelPrice depends on the level. The deduction and the coin
  // display must both use the price of the level just bought.
  const int price = NextLevelPrice();
  const Vec2 site = Enlarge();
  data->AddCoins(-price);
  Data::Save();

  stock_count->Show(kind);
  SetPlusButton();
  UI::DelCoinUI(price);
  RemoveSales();
  Smoke::CreateInFrame(this, Owner(), site, kBuildingSeconds);
  Sound::PlaySe(SeType::Smoke);
  main_dog->SetWorkingSpeech();
}

void FieldStorage::RemoveSales() {
  if (sales) sales->root->Destroy();
  sales.reset();
}

// Closes the detail as well as telling whether it was open. CloseInnerPanel joins the three such
// methods with ||, so it stops at the first open panel and one call closes one panel.
bool FieldStorage::IsBoxShow() {
  const bool shown = box_detail->touch->Owner()->IsSelfActive();
  HideDetail();
  return shown;
}

bool FieldStorage::IsSalesShow() {
  const bool shown = sales.has_value();
  RemoveSales();
  return shown;
}

bool FieldStorage::IsDeliveryShow() {
  const bool shown = static_cast<bool>(delivery_accept);
  CloseAcceptScreen();
  return shown;
}

}  // namespace kobalune
