#pragma once

#include "engine/engine.h"

namespace kobalune {

class Manager;

// A glowing sprite that is lit at night and out by day.
class LightObject : public Component {
 public:
  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager);
  void SetData(Sprite sprite, Vec2 size, Color color, float down_alpha, float up_alpha);

  void LightUp();
  void LightDown();
  void LightDownImmediate();
  // Stops a fade.
  void Shutdown() { lighting_routine.Stop(); }
  // Hides or shows a light that must not be seen during the arrival show; others stay as they are.
  void SetEnabled(bool on);

  Ref<SpriteRenderer> renderer;
  float lightdown_alpha = 0;
  float lightup_alpha = 1;
  bool invisibe_wagon_appearance = false;
  bool disabled = false;  // never changes with the day

 private:
  bool PrepareSwitch();
  Routine Rise();
  Routine Fall();

  RoutineHandle lighting_routine;
};

}  // namespace kobalune
