#pragma once

#include "engine/engine.h"

namespace kobalune {

class TouchEvent;

// A strip of swatches that the finger drags sideways. Pulled past an end, it springs back.
class PaletteSlider final : public Component {
 public:
  // From one swatch to the next, which is also how far the strip can be pulled past an end.
  static constexpr float kWidth = 0.27F;

  void OnCreate() override;
  void Update() override;

  // Empties the strip and puts it back at its start.
  void Clear();
  // Makes a swatch after the last one.
  Ref<Object> Add(Template swatch);
  bool IsAtRest() const { return state == State::Newtral; }

 private:
  enum class State { Newtral, Slide, Revise };

  void Follow(Ref<TouchEvent> touch);
  void Drag(float finger);
  // How far left it may rest.
  float Leftmost() const;

  State state = State::Newtral;
  Ref<Object> contents;
  float offset = 0;  // from the strip to the finger
};

}  // namespace kobalune
