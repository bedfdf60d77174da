#pragma once

#include "engine/engine.h"
#include "game/ui/stock_type.h"

namespace kobalune {

class CustomText;

// A storage's icon, with how full the storage is.
class StockImage : public Component {
 public:
  using Type = StockType;

  static void SetColor(Ref<SpriteRenderer> bg, StockType type);
  // Writes on a badge how many of one item are stored.
  static void ShowCount(Ref<SpriteRenderer> badge, Ref<CustomText> text, int count);
  // The sign that says that a storage is full.
  static Ref<Object> CreateStockOver(StockType type, Ref<Object> parent);

  // Shows that storage as it is now.
  void Show(StockType type);
};

}  // namespace kobalune
