#pragma once

#include <optional>

#include "engine/engine.h"
#include "game/characters/feels_type.h"
#include "game/data/material_type.h"

namespace kobalune {

// A small balloon with a picture over a figure: a mood, a need, a refusal or a customer's wish.
class Feels final : public Component {
 public:
  using Type = FeelsType;
  enum class ActionType { None, Jump, Blend, Step, Down, Duny, Max };
  enum class BalloonType { Default, Simple };

  static constexpr Vec2 BalloonSimpleSize{0.19F, 0.2F};

  // An icon without a picture or an expiry, which moves with `owner`.
  static Ref<Feels> Create(Ref<Object> owner);

  void SetBalloon(BalloonType balloon_type);
  void SetPosition(Vec2 pos) { Owner()->position = home = pos; }
  // From now on the icon rises over older ones in the open rather than cover them.
  void KeepApart();
  void LateUpdate() override;
  // Where its balloon is, if it shows in the open.
  std::optional<Box> OpenBounds() const;
  void SetAction(ActionType action);
  // The icon removes itself after that many seconds and calls `on_expiry`.
  void SetExpires(float seconds, Callback<> on_expiry = {});
  void Update() override;
  // Removes the icon without calling back.
  void Destroy();

  void SetMask(MaskMode mask, MaterialType material_type, Layer layer);
  void FieldMask() { SetMask(MaskMode::Inside, MaterialType::UI, Layer::Field); }
  void SetOrderInLayer(int base_order_in_layer);

  // Moods, needs and refusals.
  void SetHappy();
  void SetLuch();
  void SetBad();
  void SetImpassable();
  void SetSmile();
  void SetBitterSmile();
  void SetBan();

  // Wishes. These leave `type` to the screen that shows them.
  void SetHarvest(Type crepe);
  void SetDrink(Type drink);
  void SetPuzzleHarvest(Type crepe);

  Type type = Type::None;

 private:
  void Show(Type picture, Vec2 pos, ActionType action = ActionType::None);
  std::optional<Box> Room() const;
  void KeepInside();
  void ShowWish(Sprite picture);

  Ref<SpriteRenderer> ren_balloon;
  Ref<SpriteRenderer> ren_feel;
  Ref<SpriteRenderer> sub_ren_feel;  // a drink's contents

  Ref<Object> feel;
  Vec2 home;
  Vec2 contents_home;
  bool keeps_apart = false;
  float expires = 0;  // 0 for never
  float timer = 0;
  Callback<> callback;
};

}  // namespace kobalune
