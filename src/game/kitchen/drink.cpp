/*
 * Shows the record of one dispenser and turns touches into changes of it. Restore picks the look
 * from the stored state, so OnTouch and Consume change only the record, through DrinkManager, and
 * leave the picture to the next Restore. A dispenser that is still locked gets a lock icon and
 * does not run until UnlockDrink.
 */
#include "game/kitchen/drink.h"

#include "game/data/data.h"
#include "game/data/material_data.h"
#include "game/kitchen/drink_manager.h"
#include "game/kitchen/kitchen_clock.h"
#include "game/scene/gauge.h"
#include "game/scene/sound_unit.h"
#include "game/scene/touch_event.h"
#include "game/staff/bone_plus.h"
#include "game/ui/lock.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Vec2 kGaugePos{-Gauge::Mini / 2, -0.13F};
constexpr Vec2 kLockPos{0, 0};
constexpr int kLockOrder = 1700;

}  // namespace

KOBALUNE_COMPONENT(Drink);

void Drink::Declare(Fields& fields) {
  FoodProduct::Declare(fields);
  fields("lamp", lamp);
  fields("pouring", pouring);
}

void Drink::Init(Ref<Manager> manager, int dispenser) {
  area = manager->area;
  id = dispenser;
  drink_type = Record().type;
  lift = 0.8F;
  sr = Owner()->Get<SpriteRenderer>();
  contents = Owner()->Get<SpriteRenderer>("contents");
  sound = Owner()->Get<SoundUnit>()->Init(Sound::Type::SE);
  Bind(Owner()->Get<TouchEvent>("touch"));
  // Restore clears only a visible cup, so the parts are first brought to a known empty state.
  Clear();
  Restore();
  running = Record().IsUnlock();
  if (running) return;
  lock_icon = Lock::Create(Owner(), kLockPos, LockType::None);
  lock_icon->FieldMask(kLockOrder);
  UI::lock_icon_list.push_back(lock_icon->Owner());
}

DrinkData& Drink::Record() const { return Data::instance->store_data[area].drink[id]; }

void Drink::UnlockDrink() {
  Sound::PlaySe(SeType::Mission_Complete);
  lock_icon->Unlock();
  running = true;
}

void Drink::Restore() {
  if (Record().state == DrinkState::POURING) return ShowPouring();
  if (Record().state == DrinkState::COMPLETE) return ShowReady();
  // Alpha tells whether a cup is still shown, so an empty dispenser is not cleared again on each
  // call.
  if (sr->color.a > 0) Clear();
}

void Drink::Clear() {
  sr->color.a = 0;
  contents->color.a = 0;
  lamp->enabled = false;
  pouring->Owner()->SetActive(false);
  sound->Stop();
  BackToDefaultPos(true);
  touch->SetUseDrag(false);
  RemoveGauge();
}

void Drink::ShowPouring() {
  // The active clip object marks that pouring is already shown, so later calls only move the
  // gauge. The clip starts at the current progress: a drink half poured when the screen opens
  // looks half poured.
  if (!pouring->Owner()->IsSelfActive()) {
    Clear();
    pouring->Owner()->SetActive(true);
    pouring->Play(pouring->default_clip, 1, Progress(Record()));
    sound->Play(SeType::Speech, true);
    sr->color.a = 1;
  }
  ShowGauge(Progress(Record()), Gauge::Mini, kGaugePos);
}

void Drink::ShowReady() {
  // Without this check each Restore would run Clear again, pulling a dragged cup back to its place
  // and repeating the sound.
  if (lamp->enabled) return;
  Clear();
  lamp->enabled = true;
  Sound::PlaySe(SeType::Crepe);
  sr->color.a = 1;
  contents->color.a = 1;
  touch->SetUseDrag(true);
}

void Drink::SetOrderInLayer(int order_in_layer) {
  sr->order = order_in_layer;
  contents->order = order_in_layer + 1;
}

void Drink::OnTouch() {
  if (!Record().IsUnlock()) {
    lock_icon->Deny();
    Sound::PlaySe(SeType::Click);
    BonePlus::Open(this);
  } else if (MayWork() && Record().state == DrinkState::NONE) {
    DrinkManager::Pouring(Record());
  }
}

bool Drink::OnDragStart() {
  if (Record().state != DrinkState::COMPLETE || !MayWork()) return false;
  Sound::PlaySe(SeType::CatchFood);
  MaterialData::SetMaterial(MaterialType::UIOutline, sr);
  drink_protect_id = id;
  return true;
}

void Drink::LetGo() {
  ClearProtectDrinkId();
  MaterialData::SetMaterial(MaterialType::UI, sr);
}

bool Drink::HandOver(int counter) { return UI::FixDrinkFitInCustomers(this, counter); }

void Drink::Consume() { DrinkManager::Clean(Record()); }

}  // namespace kobalune
