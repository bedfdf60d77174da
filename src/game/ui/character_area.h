#pragma once

#include "game/characters/character_type.h"
#include "game/characters/clothes_set.h"
#include "game/ui/portrait_type.h"
#include "game/ui/widget.h"

namespace kobalune {

class CharacterUI;
class Manager;

// A framed portrait of a figure.
class CharacterArea : public Widget {
 public:
  enum class Type { Rect, Popup };

  // A dog in its saved outfit.
  static Ref<CharacterArea> CreateDog(Type form, Ref<Manager> m, Ref<Object> parent, int id, PortraitType use);
  // The customer in a slot of the main area.
  static Ref<CharacterArea> CreateCustomer(Type form, Ref<Manager> m, Ref<Object> parent, int slot, PortraitType use);
  static Ref<CharacterArea> Create(Type form, Ref<Manager> m, Ref<Object> parent, CharacterType kind, int id,
                                   const ClothesSet& clothes, PortraitType use);

  // Goes after `seconds`, and calls `done` just before.
  void SetRemoveTimer(float seconds, Callback<> done = {});
  void SetCustomSortingLayer(SortingLayer layer);
  // The orders that its window clips.
  void SetCustomRange(int order_in_layer, int range);
  void SetOrderInLayer(int order_in_layer);

  Ref<CharacterUI> character;

 private:
  void Timeout() override;

  Callback<> callback;
};

}  // namespace kobalune
