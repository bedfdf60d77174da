#pragma once

#include "engine/engine.h"

namespace kobalune {

// Shows where in a list the window is while the list is dragged, and then fades.
class ScrollBar : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override { Hide(); }

  // The bar's share of the track.
  void SetBarSize(float share);
  // From 0 at the top to 1 at the bottom.
  void SetBar(float per);
  void Show();
  void Hide();

 private:
  Routine Fade();
  void SetAlpha(float alpha);

  float max = 0;  // the track rises this far from the object
  Ref<SpriteRenderer> bar;
  RoutineHandle fade;
};

}  // namespace kobalune
