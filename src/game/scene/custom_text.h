#pragma once

#include "engine/engine.h"

namespace kobalune {

// A number or label that the game rewrites. Its look is authored on the object's `TextRenderer`.
class CustomText : public Component {
 public:
  void SetText(std::string text) { Text()->text = std::move(text); }
  void SetColor(Color color) { Text()->color = color; }
  void SetOrderInLayer(int order) { Text()->order = order; }

  Ref<TextRenderer> Text() const { return Owner()->Get<TextRenderer>(); }
};

}  // namespace kobalune
