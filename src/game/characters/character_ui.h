#pragma once

#include "game/characters/character.h"
#include "game/ui/portrait_type.h"

namespace kobalune {

// A figure in a portrait frame. It never moves; it mimes what its dog is doing when it appears, and on the bottom bar
// goes on following the dog.
class CharacterUI : public Character {
 public:
  using UIType = PortraitType;
  enum class UIPose { None = -1, Cooking, Flyers, Harvest, Lunch, Catering, Sleep, Shower, Wine, Max };

  // A dog in its saved clothes.
  static Ref<CharacterUI> CreateUI(Ref<Manager> manager, Ref<Object> parent, UIType use, Type kind, int kind_id);
  static Ref<CharacterUI> CreateUI(Ref<Manager> manager, Ref<Object> parent, UIType use, Type kind, int kind_id,
                                   const ClothesSet& outfit);

  void Update() override;
  // A portrait in a panel is not snapped into the world's grid the way a figure is.
  void LateUpdate() override { Component::LateUpdate(); }  // NOLINT(bugprone-parent-virtual-call)
  void SetUIPose(UIPose activity);

  UIPose ui_pose = UIPose::None;

 private:
  void InitUI(Ref<Manager> manager, Type kind, int kind_id, const ClothesSet& outfit);
  UIPose CurrentActivity() const;
  UIPose MainDogActivity() const;

  UIType ui_type = UIType::None;
};

}  // namespace kobalune
