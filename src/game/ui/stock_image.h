#pragma once

#include "engine/engine.h"
#include "game/ui/stock_type.h"

namespace kobalune {

// A storage's icon, with how full the storage is.
class StockImage : public Component {
 public:
  using Type = StockType;

  static void SetColor(Ref<SpriteRenderer> bg, StockType type);

  // Shows that storage as it is now.
  void Show(StockType type);
};

}  // namespace kobalune
