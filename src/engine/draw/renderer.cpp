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
  fields("alpha", color.a);
  fields("material", material);
  fields("mask", mask);
}

Color AmbientLight() { return ambient_light; }
void SetAmbientLight(Color light) { ambient_light = light; }

}  // namespace kobalune
