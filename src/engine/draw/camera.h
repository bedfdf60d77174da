#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/roster.h"
#include "engine/objects/component.h"
#include "engine/objects/layer.h"

namespace kobalune {

// One pass over the screen, centred on its object. The object's scale and rotation do not change the view.
class Camera final : public Component {
 public:
  static Roster<Camera>& All();
  // The active camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();
  // The active camera that draws the layer, the last of them where several do; none where none does.
  static Ref<Camera> Drawing(Layer layer);

  Camera() { All().Add(this); }
  void Declare(Fields& fields) override;

  // Screen points are pixels from the bottom left.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  float PixelsPerUnit() const;

  // Half the height of the view, in world units.
  float size = 1.6675F;
  // Passes are drawn from the lowest order up.
  int order = 0;
  LayerMask layers{Layer::Default};
  // Fills the screen before the pass.
  std::optional<Color> background;
};

}  // namespace kobalune
