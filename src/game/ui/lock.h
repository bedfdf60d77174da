#pragma once

#include "game/ui/lock_type.h"
#include "game/ui/widget.h"

namespace kobalune {

class ButtonObject;
class Territory;

// The padlock of a feature that is still closed.
class Lock : public Widget {
 public:
  using Types = LockType;

  // A button that it is put on looks pale for as long as the padlock is shut.
  static Ref<Lock> Create(Ref<Object> parent, Vec2 pos, LockType type);

  // Shakes its head.
  void Deny();
  // Springs open and goes.
  void Unlock();

  // Draws it inside a framed screen, or over the villa.
  void FieldMask(int order_in_layer);
  void FieldMaskVilla(int order_in_layer);
  // Draws it among a territory's background.
  void SetTerritory(Ref<Territory> host);
  void SetTouchEvent(Vec2 size, Callback<> action);
  void SetTouchEnabled(bool touchable);

  LockType type = LockType::None;

 private:
  void Restyle(int order_in_layer, Layer layer, MaskMode mask);

  Ref<SpriteRenderer> body;
  Ref<SpriteRenderer> handle;
  Ref<ButtonObject> button;
  std::string button_face;
  Ref<Territory> territory;
};

}  // namespace kobalune
