/*
 * Keeps a roster of cameras and converts between screen pixels and world units. ScreenToWorld and
 * WorldToScreen undo each other through PixelsPerUnit, so they must change together.
 */
#include "engine/draw/camera.h"

#include "engine/content/fields.h"
#include "engine/system/input.h"

namespace kobalune {

KOBALUNE_COMPONENT(Camera);

Roster<Camera>& Camera::All() {
  static Roster<Camera> cameras;
  return cameras;
}

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  All().ForEach([&main](Camera& camera) {
    if (!main && camera.IsAwake() && camera.Owner()->tag == "MainCamera") main = &camera;
  });
  return main;
}

Ref<Camera> Camera::Drawing(Layer layer) {
  Ref<Camera> drawing;
  All().ForEach([&](Camera& camera) {
    if (camera.IsAwake() && camera.layers.Has(layer)) drawing = &camera;
  });
  return drawing;
}

void Camera::Declare(Fields& fields) {
  fields("size", size);
  fields("order", order);
  fields("layers", layers);
  fields("background", background);
}

// The view is 2 * size units high: at size 2 on a screen 800 pixels high, 800 / 4 gives 200 pixels
// a unit. The same scale serves both axes.
float Camera::PixelsPerUnit() const { return Screen::Size().y / (2 * size); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return Owner()->WorldPosition() + (screen - Screen::Size() / 2) / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return (world - Owner()->WorldPosition()) * PixelsPerUnit() + Screen::Size() / 2;
}

}  // namespace kobalune
