#pragma once

#include "engine/engine.h"
#include "game/furniture/furniture_type.h"

namespace kobalune {

class ButtonObject;
class CustomText;

// The pop-up that offers to buy or sell one item.
class FieldSales {
 public:
  // A tap on the pop-up's own object runs `closed_callback`.
  FieldSales(Ref<Object> popup, Callback<> closed_callback);

  // A price beyond the player's coins shows red and refuses. Answers whether it can be paid.
  bool SetPrice(int price);
  // Dims the OK button.
  void Refuse();
  // How many of the item are stored; -1 leaves the "new" mark in the badge's place.
  void SetStock(int stock_count);
  // For an item on the right-hand side: the tag and the close button change sides.
  void SetPriceReversed();
  void SetBgColor(Color color) { bg->color = color; }
  void SetIcon(FurnitureType type);

  Ref<Object> root;
  Ref<CustomText> text;
  Ref<ButtonObject> ok;
  Ref<ButtonObject> cancel;
  Ref<SpriteRenderer> price_bg;
  Ref<SpriteRenderer> bg;
  Ref<SpriteRenderer> icon;
};

}  // namespace kobalune
