/*
 * Builds a portrait from a frame template and a figure seated inside it, and keeps the draw orders
 * and sorting layers of the two in step. Both special factories look up the outfit and pass it to
 * `Create`, which sets `character`; the layer and order setters rely on it.
 */
#include "game/ui/character_area.h"

#include "game/characters/character_ui.h"
#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/data/utils.h"
#include "game/staff/item.h"

namespace kobalune {

Ref<CharacterArea> CharacterArea::CreateDog(Type form, Ref<Manager> m, Ref<Object> parent, int id, PortraitType use) {
  return Create(form, m, parent, CharacterType::Dog, id, Data::instance->worker[id].clothes, use);
}

Ref<CharacterArea> CharacterArea::CreateCustomer(Type form, Ref<Manager> m, Ref<Object> parent, int slot,
                                                 PortraitType use) {
  // The slot must hold a customer of the main area; it isn't checked here.
  const CustomerData& customer = Data::instance->store_data[Data::instance->main_area].customers[slot];
  return Create(form, m, parent, customer.type, customer.id, customer.clothes, use);
}

Ref<CharacterArea> CharacterArea::Create(Type form, Ref<Manager> m, Ref<Object> parent, CharacterType kind, int id,
                                         const ClothesSet& clothes, PortraitType use) {
  const Template frame = form == Type::Rect ? PrefabData::GetCharacterArea() : PrefabData::GetCharacterPopup();
  const auto area = Place<CharacterArea>(frame, parent, {});
  // The figure doesn't exist yet, so this reaches only the template's own objects.
  Utils::SetLayer(area->Owner(), use == PortraitType::Field ? Layer::Field : Layer::UI);
  area->character = CharacterUI::CreateUI(m, area->Owner()->Child("seat"), use, kind, id, clothes);
  // Starts from the order the template gave the frame, to put the window and the figure right
  // above it. It needs `character`, so it comes last.
  area->SetOrderInLayer(area->Owner()->Get<Renderer>("frame")->order);
  return area;
}

void CharacterArea::SetRemoveTimer(float seconds, Callback<> done) {
  callback = std::move(done);
  RemoveAfter(seconds);
}

void CharacterArea::Timeout() {
  // Runs before the removal, so the callback can still use the portrait.
  callback();
  Remove();
}

void CharacterArea::SetCustomSortingLayer(SortingLayer layer) {
  Owner()->Get<SpriteMask>("area")->sorting_layer = layer;
  for (const char* part : {"area", "frame"}) Owner()->Get<Renderer>(part)->sorting_layer = layer;
  character->CustomSortingLayer(layer);
  // Props and speech have their own sorting, so each is moved along with the figure.
  for (const Ref<Item>& prop : character->items) prop->SetSortingMask(layer);
  character->SetSpeechSortingLayer(layer);
}

// An order of 10 with a range of 5 makes the window clip from 10 to 15.
void CharacterArea::SetCustomRange(int order_in_layer, int range) {
  const Ref<SpriteMask> window = Owner()->Get<SpriteMask>("area");
  window->back_order = order_in_layer;
  window->front_order = order_in_layer + range;
}

// An order of 10 gives the frame 10, the window 11 and the figure 12. The range from
// `SetCustomRange` doesn't move along.
void CharacterArea::SetOrderInLayer(int order_in_layer) {
  Owner()->Get<Renderer>("frame")->order = order_in_layer;
  Owner()->Get<Renderer>("area")->order = order_in_layer + 1;
  character->SetOrderInLayer(order_in_layer + 2);
}

}  // namespace kobalune
