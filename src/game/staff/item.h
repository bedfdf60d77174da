#pragma once

#include <string>

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/view.h"
#include "game/data/food_type.h"
#include "game/data/material_type.h"
#include "game/scene/purpose.h"
#include "game/staff/item_type.h"

namespace kobalune {

class Character;
class LightObject;
class Manager;
class RouteNode;
class SoundUnit;
class Territory;

// A prop that a figure holds, wears or rides. For each pose of its owner it plays a clip or hides, names the body
// part over which it is drawn, and may put the owner into another pose.
class Item final : public Component {
 public:
  using Type = ItemType;

  static constexpr Color Delivery_1{1, 240.0F / 255, 128.0F / 255, 1};
  static constexpr Color BikeCateringColor_1{1, 0.988F, 0.979F, 1};
  static constexpr Color BikeCateringColor_2{0.92F, 0.7901F, 0.368F, 1};

  // How the prop shows in some poses. Where several name one pose, one is drawn by weight as the pose begins.
  struct Settings {
    void Declare(Fields& fields);

    List<Pose> poses;
    List<Pose> swaps;  // what the owner shows instead, for each of `poses`; empty for no change
    // By view. `BodyPart::None` hides the prop, and `BodyPart::Max` puts it at the back.
    EnumArray<View, std::string> clips;
    EnumArray<View, BodyPart> over = EnumArray<View, BodyPart>::Filled(BodyPart::None);
    int probability = 1;
  };

  static Ref<Item> Create(Ref<Manager> manager, Type item_type, Ref<Character> holder);

  void Declare(Fields& fields) override;
  void Update() override;
  void OnDestroy() override;
  void TerritoryChanged(Ref<Territory> territory, Ref<Territory> old_territory);
  void Release();

  // Shows or hides the prop for its owner's own pose.
  void Set(Pose pose, Dir dir);
  // The slot directly over which the prop is drawn, or none.
  BodyPart BeforeParts(Pose pose, Dir dir);
  // The pose that the owner shows instead of its own, or none.
  Pose SwapPose(Pose pose);

  int SetOrderInLayer(int order_in_layer);
  void SetMaterial(MaterialType material_type);
  bool IsThisMaterial(MaterialType material_type) const;
  void FieldMask(MaskMode mask, MaterialType material_type, Layer layer);
  void FieldMask() { FieldMask(MaskMode::Inside, MaterialType::Character, Layer::Field); }
  void FieldCookingMask() { FieldMask(MaskMode::Inside, MaterialType::CharacterNoLighting, Layer::Field); }
  // For a portrait: masked, unlit and still.
  void SetUI();
  void SetSortingMask(SortingLayer sorting_layer);

  void SetCrepeType(FoodType food);
  void SetCrepeTypePuzzle(FoodType food);
  void SetDrinkType(DrinkType drink);

  Type type = Type::None;
  Ref<Character> owner;
  Ref<SoundUnit> sound;                 // a bike's engine
  List<Ref<SpriteRenderer>> renderers;  // back to front, without the lights

 private:
  void Init(Ref<Manager> manager, Type item_type, Ref<Character> holder);
  void SetUpBike(Purpose purpose, const List<Color>& paints);
  void PuffSteam();
  const Settings* GetSettings(Pose pose);

  Ref<Manager> m;
  BodyPart parent_parts = BodyPart::None;
  List<Settings> settings;
  Ref<ClipPlayer> anim;
  Pose prev_pose = Pose::None;
  int prev_index = -1;  // the settings chosen for `prev_pose`

  // What only bikes have.
  Template steam_template;
  Ref<Object> steam;
  float elapsed_time = 0;  // since the last puff
  Ref<RouteNode> node;     // lets the courier find a bike that a dog has ridden away
  List<Ref<LightObject>> lights;
};

}  // namespace kobalune
