/*
 * Declares the fields that renderers share and holds the one ambient light, from which AmbientTint
 * makes a colour factor.
 */
#include "engine/draw/renderer.h"

#include "engine/content/fields.h"

namespace kobalune {
namespace {

Color ambient_light;

}  // namespace

void Renderer::Declare(Fields& fields) {
  fields("sorting_layer", sorting_layer);
  fields("order", order);
  fields("color", color);
  // Read after the colour, so that an alpha given on its own field replaces the colour's.
  fields("alpha", color.a);
  fields("material", material);
  fields("mask", mask);
}

Color AmbientLight() { return ambient_light; }
void SetAmbientLight(Color light) { ambient_light = light; }

Color AmbientTint() {
  constexpr Color kDarkest{0.22F, 0.27F, 0.58F, 1};
  return {Lerp(kDarkest.r, 1, ambient_light.r), Lerp(kDarkest.g, 1, ambient_light.g),
          Lerp(kDarkest.b, 1, ambient_light.b), 1};
}

}  // namespace kobalune
