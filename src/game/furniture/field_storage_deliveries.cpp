/*
 * Takes one box at a time from order to storage. RequestDelivery calls a courier once the first
 * order's limit has passed, AcceptDeliveryBox opens the accept screen, and FinishedAcceptEffect
 * stores the box and hands over to PostAcceptEffect, which sends the courier off, loads the main
 * dog and starts the slots moving up. IntoTheStorage then takes the dog out of sight for a moment
 * and brings it back without the box. The subclass owns the list of orders and the slots mirror
 * it, so both have to move by one at each delivery.
 */
#include "game/characters/character_ui.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/furniture/field_storage.h"
#include "game/scene/button_object.h"
#include "game/scene/effect.h"
#include "game/scene/gauge.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/staff/services.h"
#include "game/ui/character_area.h"
#include "game/ui/smoke.h"
#include "game/ui/stock_image.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Color kEmptySlot{1, 1, 1, 0.22F};
constexpr int kDetailOrder = 8100;
constexpr int kAcceptOrder = 10000;
constexpr float kGreetingSeconds = 2;
// On the accept screen.
constexpr Vec2 kCourierPos{0.74F, 0.3F};
constexpr Vec2 kStockOverPos{0.01F, -0.36F};
constexpr float kCourierSpeechX = -0.15F;
constexpr float kRefusedAlpha = 0.5F;

void ShowCourier(Ref<Manager> scene, Ref<Object> parent) {
  const Ref<CharacterArea> portrait = CharacterArea::Create(
      CharacterArea::Type::Popup, scene, parent, CharacterType::Cat, 0, Services::DeliveryClothes, PortraitType::Field);
  portrait->SetPosition(kCourierPos);
  portrait->character->SetDesignedSpeech(SpeechPattern::DELIVERY, -1);
  portrait->character->SetSpeechOpposite(kCourierSpeechX);
  portrait->character->SetSpeechMask(Layer::UI);
}

}  // namespace

// An empty slot stays on the screen at an alpha of 0.22, but it takes no touch and shows no timer.
void FieldStorage::DeliveryBox::SetEnabled(bool filled) const {
  button->SetButtonColor(filled ? Color() : kEmptySlot);
  button->SetEnabled(filled);
  timer->Owner()->SetActive(filled);
}

// A box may be delivered from the moment it was ordered, so its timer has always run out.
void FieldStorage::InitDeliveryBox() {
  box_detail.emplace(Widget("details"), DeliveryOrder::Max);
  box_detail->touch->ClickUp.Add({this, &FieldStorage::HideDetail});
  for (int index = 0; index < DeliveryOrder::Max; ++index) {
    DeliveryBox& slot = delivery_boxes[index];
    // The widgets are numbered from 1 and the slots from 0, so slot 0 is delivery_box_1.
    slot.button = Widget(fmt::format("delivery_box_{}", index + 1))->Get<ButtonObject>();
    slot.button->Init();
    slot.timer = slot.button->Owner()->Get<Gauge>("timer");
    slot.timer->Init(Gauge::Short);
    slot.timer->Set(1, true);
    slot.timer->SetText(Utils::SecToMinute(0));
    // A slot past the last waiting box keeps its button and timer but gets no product. With one
    // box waiting only slot 0 is filled, and CompletedOpen shows the others as empty because their
    // contents are missing.
    if (index >= GetDeliveryCount()) continue;

    const Ref<Object> item = CreateDeliveryObject(index, kDetailOrder);
    box_detail->Add(item, index, item->position.y);
    slot.product = Product(item);
    for (const Ref<SpriteRenderer>& sprite : item->Gather<SpriteRenderer>()) slot.product.Add(sprite);
  }
}

// The services refuse while a courier is about.
bool FieldStorage::RequestDelivery() {
  // The count is tested first, so that GetFirstOrder is not asked of an empty list.
  if (GetDeliveryCount() == 0 || Clock::Now() < GetFirstOrder().GetLimit()) return false;
  if (!Services::RequestDelievery(main_dog, this)) return false;
  Services::DeliveryFieldMask();
  return true;
}

void FieldStorage::ShowDeliveryBox(int delivery_id) {
  box_detail->touch->Owner()->SetActive(true);
  box_detail->Show(delivery_boxes[delivery_id].product, delivery_id);
}

void FieldStorage::HideDetail() {
  // Close and IsBoxShow come here even when no detail is open, so current_box has to be a valid
  // slot index then too.
  UI::CancelButton(delivery_boxes[box_detail->current_box].button);
  box_detail->touch->Owner()->SetActive(false);
}

// A yard that is closing has dismissed its courier, who may still take a last step.
void FieldStorage::DeliveryArrived() {
  if (const Ref<Character> courier = Services::DeliveryDriver())
    courier->SetDesignedSpeech(SpeechPattern::DELIVERY, kGreetingSeconds);
}

void FieldStorage::AcceptDeliveryBox() {
  // One accept screen at a time: a second call while it is up does nothing.
  if (delivery_accept || GetDeliveryCount() == 0) return;
  Sound::PlaySe(SeType::Character_Touch);
  delivery_accept = PrefabData::GetDeliveryAccept().Instantiate(Owner());
  for (const Ref<ButtonObject>& button : delivery_accept->Gather<ButtonObject>()) button->Init();
  ShowCourier(m, delivery_accept);
  CreateDeliveryObject(0, kAcceptOrder)->SetParent(delivery_accept->Child("contents"));
  // A box that does not fit still opens the screen, but with its accept button disabled and a
  // stock notice added.
  if (FirstBoxFits()) return;
  ButtonDisabled(delivery_accept->Get<ButtonObject>("accept_button"), kRefusedAlpha, false);
  StockImage::CreateStockOver(kind, delivery_accept)->position = kStockOverPos;
}

void FieldStorage::CloseAcceptScreen() {
  if (!delivery_accept) return;
  for (const Ref<Character>& figure : delivery_accept->Gather<Character>()) figure->RemoveSpeech();
  // The member is emptied before Destroy runs, so from here on IsDeliveryShow and
  // AcceptDeliveryBox take the screen as closed.
  Destroy(std::exchange(delivery_accept, {}));
}

void FieldStorage::FinishedAcceptEffect() {
  // If the screen was closed before its effect ended, nothing is stored and the box stays on the
  // list.
  if (!delivery_accept) return;
  // The box moves before the save and the counter, so that both already include it.
  StoreFirstBox();
  Data::Save();
  stock_count->Show(kind);
  EffectStockCount();
  PostAcceptEffect();
  Tutorial::SetMissionAchieved(kind == StockType::Furniture ? MissionCategory::Furniture : MissionCategory::Clothes, 1);
}

void FieldStorage::EffectStockCount() {
  constexpr Vec2 kPuffOffset{0.03F, -0.03F};
  constexpr Vec2 kNumberOffset{0.2F, 0.01F};
  const Ref<Object> counter = stock_count->Owner();
  const Ref<Object> plate = counter->Child("bg");
  const Ref<Smoke> puff = Smoke::Create(counter, plate->position + kPuffOffset, 0.5F);
  puff->SetFieldMask(false);
  puff->SetOrderInLayer(counter->GetRenderer()->order + 100);
  Sound::PlaySe(SeType::Smoke);
  Effect::Value(1, m->PositionOf(plate) + kNumberOffset, Color());
}

// The courier rides off, and the main dog takes the box in.
void FieldStorage::PostAcceptEffect() {
  CloseAcceptScreen();
  // Touches stay off while the boxes move, because a button's index and its box are out of step
  // until then. UpdateDeliveryBox turns each filled slot on again.
  for (const DeliveryBox& slot : delivery_boxes) slot.button->SetEnabled(false);
  delivery_boxes[0].product.Remove({});
  delivery_boxes[0].SetEnabled(false);
  delivery_routine = StartRoutine(UpdateDeliveryBox());

  const Ref<Character> courier = Services::DeliveryDriver();
  courier->SetDesignedSpeech(SpeechPattern::BYE, kGreetingSeconds);
  Services::DeliveryReceipt();
  courier->Fire();

  main_dog->SetThanksSpeech();
  if (main_dog->HasItem(ItemType::DeliveryBike)) main_dog->DeliveryBikeOff();
  // A dog that still carries an earlier box is not given a second one.
  if (!main_dog->HasItem(ItemType::DeliveryBox)) main_dog->AddItemWithMask(ItemType::DeliveryBox);
  main_dog->SetGraphics();
  main_dog->SetPurpose(Purpose::Storage, -1, true);
}

// The remaining boxes move up one by one.
Routine FieldStorage::UpdateDeliveryBox() {
  // With B in slot 1 and C in slot 2, slot 1 empties after 0.7 seconds and B shows in slot 0 at
  // 0.75. Slot 2 empties at 0.95 and C shows in slot 1 at 1.0. The first slot without contents
  // ends the loop.
  co_await WaitSeconds{0.5F};
  for (int index = 1; index < DeliveryOrder::Max && delivery_boxes[index].product.contents; ++index) {
    co_await WaitSeconds{0.2F};
    delivery_boxes[index].SetEnabled(false);
    co_await WaitSeconds{0.05F};
    DeliveryBox& slot = delivery_boxes[index - 1];
    // The swap leaves the emptied product in the slot behind, ready to be exchanged for the next
    // box.
    std::swap(slot.product, delivery_boxes[index].product);
    slot.SetEnabled(true);
    // The detail panel files its items by slot index, so a moved box has to be added again under
    // its new one for ShowDeliveryBox to find it.
    box_detail->Add(slot.product.contents, index - 1, slot.product.contents->position.y);
  }
}

void FieldStorage::IntoTheStorage() {
  Sound::PlaySe(SeType::Door);
  main_dog->SetEnabled(false);
  StartRoutine(SetStock());
}

Routine FieldStorage::SetStock() {
  co_await WaitSeconds{0.5F};
  // The box is released while the dog is still disabled, so the dog comes back without it.
  main_dog->ReleaseItem(ItemType::DeliveryBox);
  main_dog->SetDir(Dir::Down);
  main_dog->SetEnabled(true);
  main_dog->SetPurpose(Purpose::AnonymousConnectEnter, -1, true);
}

}  // namespace kobalune
