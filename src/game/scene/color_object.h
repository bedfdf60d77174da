#pragma once

#include "engine/engine.h"

namespace kobalune {

// Marks a sprite that takes one of the paints of a wagon or the villa.
class ColorObject : public Component {
 public:
  enum class Type { None = -1, Variation_1, Variation_2, Variation_3, Variation_4, Variation_5, Max };

  void Declare(Fields& fields) override;

  void SetColor(Color color);

  Type type = Type::None;
  // Shown in place of pure white, the colour of a part that has never been painted.
  Color unpainted;
};

}  // namespace kobalune
