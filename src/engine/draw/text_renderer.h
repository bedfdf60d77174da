#pragma once

#include <string>

#include "engine/art/text_style.h"
#include "engine/draw/renderer.h"

namespace kobalune {

// Draws a text that changes while the game runs, in the renderer's colour.
class TextRenderer final : public Renderer {
 public:
  TextRenderer() : Renderer(Kind::Text) {}
  void Declare(Fields& fields) override;

  // The drawn size in the object's own space.
  Vec2 Size() const { return MeasureText(text, style); }

  std::string text;
  TextStyle style;
};

}  // namespace kobalune
