/*
 * Moves a strip of swatches with the finger and brings it back within its limits. Follow hooks up
 * the slider and each swatch, so a drag can begin on either. A drag start turns Newtral into
 * Slide, letting go or pulling too far turns it into Revise, and Update steps the strip home until
 * it is Newtral again.
 */
#include "game/furniture/palette_slider.h"

#include "game/data/utils.h"
#include "game/scene/touch_event.h"

namespace kobalune {
namespace {

constexpr float kSwatchY = -0.08F;
constexpr float kSwatchZ = -10;
constexpr float kSpringStep = 0.02F;

}  // namespace

KOBALUNE_COMPONENT(PaletteSlider);

void PaletteSlider::OnCreate() {
  contents = Owner()->Child("contents");
  Follow(Owner()->Get<TouchEvent>());
}

void PaletteSlider::Clear() {
  Utils::DestroyChildren(contents);
  contents->position.x = 0;
  state = State::Newtral;
}

Ref<Object> PaletteSlider::Add(Template swatch) {
  // With two swatches present, the third goes 2 * 0.27 = 0.54 to the right of limit_left.
  const float x = Owner()->Child("limit_left")->position.x + kWidth * static_cast<float>(contents->Children().Count());
  const Ref<Object> added = swatch.Instantiate(contents);
  added->position = {x, kSwatchY};
  added->z = kSwatchZ;
  Follow(added->Get<TouchEvent>());
  return added;
}

void PaletteSlider::Follow(Ref<TouchEvent> touch) {
  const auto finger = [this, touch] { return Owner()->ToLocal(touch->param.pos).x; };
  touch->SetUseDrag(true);
  touch->DragStart.Add({this, [this, finger] {
                          if (!IsAtRest()) return;
                          state = State::Slide;
                          offset = finger() - contents->position.x;
                        }});
  touch->Drag.Add({this, [this, finger] { Drag(finger()); }});
  touch->DragEnd.Add({this, [this] { state = State::Revise; }});
}

void PaletteSlider::Drag(float finger) {
  if (state != State::Slide) return;
  const float wanted = finger - offset;
  contents->position.x = std::clamp(wanted, Leftmost() - kWidth, kWidth);
  // A wanted place of 0.3 is clamped to 0.27; the two differ, so the strip leaves the finger and
  // springs back.
  if (contents->position.x != wanted) state = State::Revise;
}

float PaletteSlider::Leftmost() const {
  if (contents->Children().empty()) return 0;
  // With the last swatch at 2.0 and the limit at 1.2 this is -0.8. A strip too short to reach the
  // limit gives 0, which also keeps the bounds of the clamps in order.
  return std::min(0.0F, Owner()->Child("limit_right")->position.x - contents->Children().back()->position.x);
}

void PaletteSlider::Update() {
  if (state != State::Revise) return;
  const Vec2 rest{std::clamp(contents->position.x, Leftmost(), 0.0F), contents->position.y};
  contents->position = StepTowards(contents->position, rest, kSpringStep);
  if (contents->position == rest) state = State::Newtral;
}

}  // namespace kobalune
