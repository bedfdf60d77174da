#pragma once

#include "engine/engine.h"
#include "game/scene/gauge_style.h"

namespace kobalune {

class CustomText;

// A bar that shows a fraction and eases towards a new one. Its origin is the bar's left end.
class Gauge : public Component {
 public:
  using Style = GaugeStyle;

  // Widths for `Init`.
  static constexpr float Mini = 0.11F;
  static constexpr float Short = 0.18F;
  static constexpr float Middle = 0.27F;
  static constexpr float Long = 0.49F;

  void Declare(Fields& fields) override;
  void Update() override;

  // Empties the bar and gives it its full width; a timer keeps the width of its template.
  void Init(float size);
  void Set(float fraction, bool immediate);
  void SetText(std::string words);
  void SetSprite(Sprite sprite) { bar->sprite = sprite; }
  // Moves the gauge into a framed screen.
  void FieldCustom(MaskMode mask);

  Style style = Style::Normal;
  Ref<SpriteRenderer> bar;
  Ref<SpriteRenderer> bg;
  Ref<SpriteRenderer> outline;
  Ref<CustomText> text;
  float current_per = 0;
  float target_per = 0;
  // Keeps the sprite given by `SetSprite`, however full the bar is.
  bool fix_sprite = false;

 private:
  void Draw();

  float max = 0;
  float elapsed_time = 0;
};

}  // namespace kobalune
