/*
 * Shows the crepe on one plate and turns touches into changes of its stored record. The record's
 * state decides: Restore maps it to one of the Show methods, which set sprites, sound, gauge,
 * steam and whether the crepe can be dragged. Actions go the other way, with OnTouch, SetFood and
 * Consume changing the record through CrepeManager. As a cook can change the same record, OnTouch,
 * SetFood and OnDragStart check its state before they act.
 */
#include "game/kitchen/crepe.h"

#include "game/data/data.h"
#include "game/data/material_data.h"
#include "game/data/prefab_data.h"
#include "game/data/sprite_common.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/kitchen_clock.h"
#include "game/scene/gauge.h"
#include "game/scene/sound_unit.h"
#include "game/scene/touch_event.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr Color kBurntColor{0.52F, 0.37F, 0.22F, 1};
constexpr Vec2 kGaugePos{-Gauge::Short / 2, -0.135F};

}  // namespace

KOBALUNE_COMPONENT(Crepe);

void Crepe::Declare(Fields& fields) {
  FoodProduct::Declare(fields);
  fields("mode", mode);
}

void Crepe::Init(Ref<Manager> manager, int plate) {
  area = manager->area;
  id = plate;
  lift = 0.6F;
  sr = Owner()->Get<SpriteRenderer>("dough");
  burnt = Owner()->Get<SpriteRenderer>("burnt");
  scorch = Owner()->Get<SpriteRenderer>("scorch");
  sound = Owner()->Get<SoundUnit>()->Init(Sound::Type::SE);
  Bind(Owner()->Get<TouchEvent>());
  // Restore judges by the alphas what is on show now, so Clear has to set them first.
  Clear();
  Restore();
  running = true;
}

// This is a reference into the stored data, so what CrepeManager changes through it is changed
// there.
CrepeData& Crepe::Record() const { return Data::instance->store_data[area].plates[id].cook_crepe; }

void Crepe::Restore() {
  // A cook may empty the plate and start the next crepe between two looks at it.
  const bool shows_finished = burnt->color.a > 0 && (sr->color.a == 0 || scorch->enabled);
  switch (Record().state) {
    case CrepeState::BAKING:
      if (shows_finished) Clear();
      return ShowBaking();
    case CrepeState::BAKED:
      if (shows_finished) Clear();
      return ShowBaked();
    case CrepeState::BURNT:
      return ShowBurnt();
    case CrepeState::COMPLETE:
      return ShowComplete();
    default:
      if (sr->color.a > 0 || burnt->color.a > 0) Clear();
  }
}

void Crepe::Clear() {
  sr->color.a = 0;
  // ShowComplete puts the picture of the finished food into this same renderer, so the burnt
  // sprite has to be set again.
  burnt->sprite = SpriteCommon::GetCrepeBurnt(mode);
  burnt->color = Color().WithAlpha(0);
  scorch->enabled = false;
  BackToDefaultPos(true);
  StopCooking();
  if (touch) touch->SetUseDrag(false);
}

void Crepe::ShowBaking() {
  // Restore can come here many times during one baking; the test keeps the sound from starting
  // over.
  if (!sound->IsPlay()) sound->Play(SeType::Plate, true);
  sr->color.a = 1;
  ShowSteam();
  if (mode != Mode::Cooking) return;
  // The brown layer fades in as the crepe bakes: at a progress of 0.25 its alpha is 0.25.
  burnt->color.a = Progress(Record());
  ShowGauge(Progress(Record()), Gauge::Short, kGaugePos);
}

void Crepe::ShowBaked() {
  sr->color.a = 1;
  burnt->color.a = 1;
  ShowSteam();
  if (mode != Mode::Cooking) return;
  // The gauge now runs down: at a progress of 0.25 it shows 0.75.
  ShowGauge(1 - Progress(Record()), Gauge::Short, kGaugePos);
  gauge->fix_sprite = true;
  gauge->SetSprite(SpriteCommon::GetGaugeBar(SpriteCommon::GaugeBar::Full));
}

void Crepe::ShowBurnt() {
  sr->color.a = 1;
  burnt->color = kBurntColor;
  scorch->enabled = true;
  StopCooking();
  if (touch) touch->SetUseDrag(true);
}

void Crepe::ShowComplete() {
  // The dough is visible only when the crepe has just been finished before the player's eyes.
  // Later calls, and a complete crepe restored after Clear, find it at 0 and stay silent.
  if (sr->color.a > 0) Sound::PlaySe(SeType::Crepe);
  sr->color.a = 0;
  burnt->color = Color();
  burnt->sprite = SpriteCommon::GetCrepe(Record().food_type, mode);
  StopCooking();
  if (touch) touch->SetUseDrag(true);
}

void Crepe::ShowSteam() {
  if (steam) return;
  steam = PrefabData::GetCrepeSteam(mode).Instantiate(Owner());
  // The order is unchanged for the crepe itself; the call passes it on to the new wisps.
  SetOrderInLayer(sr->order);
}

void Crepe::StopCooking() {
  sound->Stop();
  RemoveGauge();
  // Steam is emptied as well as destroyed, because ShowSteam takes a filled reference to mean that
  // steam is there.
  Destroy(std::exchange(steam, {}));
}

// With order 10 the dough is drawn at 10, the brown layer at 11, and the scorch and the steam at
// 12.
void Crepe::SetOrderInLayer(int order_in_layer) {
  sr->order = order_in_layer;
  burnt->order = order_in_layer + 1;
  scorch->order = order_in_layer + 2;
  if (!steam) return;
  for (const Ref<Object>& wisp : steam->Children()) wisp->GetRenderer()->order = scorch->order;
}

bool Crepe::IsOverlap(const Box& topping) const {
  return Record().state == CrepeState::BAKED && Bounds().Overlaps(topping);
}

void Crepe::SetFood(FoodType topping) {
  if (Record().state != CrepeState::BAKED) return;
  CrepeManager::Complete(Record(), topping);
  ShowComplete();
}

// The uppermost sprite, which gets the outline while the crepe is held.
Ref<SpriteRenderer> Crepe::Silhouette() const { return scorch->enabled ? scorch : burnt; }

// Even a locked trash takes a burnt crepe, or the one open plate of the tutorial would be lost for good.
bool Crepe::IsOverTrash() const {
  return Record().state == CrepeState::BURNT ? IsOver(trash_area) : FoodProduct::IsOverTrash();
}

void Crepe::OnTouch() {
  if (MayWork() && Record().state == CrepeState::NONE) CrepeManager::Baking(Record());
}

bool Crepe::OnDragStart() {
  // A cook may have taken the crepe since the finger came down.
  const bool is_there = Record().state == CrepeState::BURNT || Record().state == CrepeState::COMPLETE;
  if (!is_there || !MayWork()) return false;
  Sound::PlaySe(SeType::CatchFood);
  MaterialData::SetMaterial(MaterialType::UIOutline, Silhouette());
  // The plate's id is marked as protected while the crepe is held; LetGo lifts the mark.
  crepe_protect_id = id;
  return true;
}

void Crepe::LetGo() {
  ClearProtectCrepeId();
  // Both layers get their usual material back, whichever of them Silhouette gave the outline.
  if (burnt) MaterialData::SetMaterial(MaterialType::CharacterNoLighting, burnt);
  if (scorch) MaterialData::SetMaterial(MaterialType::CharacterNoLighting, scorch);
}

bool Crepe::HandOver(int counter) { return UI::FixCrepeFitInCustomers(this, counter); }

// Only the record is emptied here; the sprites follow when Restore next runs.
void Crepe::Consume() { CrepeManager::Clean(Record()); }

}  // namespace kobalune
