/*
 * Gives figures their props and takes them away again, never adding a second prop of a type that
 * is already held. A new prop copies its holder's pose and direction and is told the territory;
 * releasing one stops any sound it has. Water props redraw the figure when they come and when they
 * go.
 */
#include "game/characters/character_steps.h"
#include "game/kitchen/field_cooking.h"
#include "game/scene/sound_unit.h"
#include "game/staff/item.h"

namespace kobalune {
namespace {

bool IsBike(ItemType item_type) { return item_type == ItemType::CateringBike || item_type == ItemType::DeliveryBike; }

// Water swaps the pose of a figure in mid-stride, when nothing else would redraw it.
bool IsWater(ItemType item_type) { return item_type == ItemType::Onsen || item_type == ItemType::SwimmingWater; }

Ref<Item> FindItem(const List<Ref<Item>>& items, ItemType item_type) {
  for (const Ref<Item>& item : items) {
    if (item->type == item_type) return item;
  }
  return nullptr;
}

}  // namespace

Ref<Item> Character::AddItem(ItemType item_type) {
  // A repeated request hands back the prop already held, so callers may ask on every frame without
  // piling up props or restarting a bike's sound.
  if (const Ref<Item> held = FindItem(items, item_type)) return held;
  const Ref<Item> item = Item::Create(m, item_type, this);
  item->Set(pose, dir);
  if (territory) item->TerritoryChanged(territory, nullptr);
  items.push_back(item);
  if (IsWater(item_type)) SetGraphics();
  if (IsBike(item_type)) {
    item->sound = item->Owner()->Add<SoundUnit>()->Init(Sound::Type::SE);
    item->sound->Play(SeType::Bike, true);
  }
  return item;
}

Ref<Item> Character::AddItemWithMask(ItemType item_type) {
  const Ref<Item> item = AddItem(item_type);
  if (steps::SceneOf(*this) == SceneType::Field) m.As<FieldCooking>() ? item->FieldCookingMask() : item->FieldMask();
  return item;
}

void Character::ReleaseItem(ItemType item_type) {
  const Ref<Item> item = FindItem(items, item_type);
  if (!item) return;
  if (item->sound) item->sound->Stop();
  items.Remove(item);
  item->Release();
  if (IsWater(item_type)) SetGraphics();
}

// Each pass takes out a prop of the last one's type, so the list shrinks every time and the loop
// ends.
void Character::ReleaseItem() {
  while (!items.empty()) ReleaseItem(items.back()->type);
}

bool Character::HasItem(ItemType item_type) const { return static_cast<bool>(FindItem(items, item_type)); }

// The first bike in the list wins; None means there is no bike.
ItemType Character::HasVehicleItem() const {
  for (const Ref<Item>& item : items) {
    if (IsBike(item->type)) return item->type;
  }
  return ItemType::None;
}

}  // namespace kobalune
