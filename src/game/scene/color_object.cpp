#include "game/scene/color_object.h"

namespace kobalune {

namespace {

// Pure colours glare beside the pastel scenery, so no channel of a paint is shown darker than this.
constexpr float kDarkest = 0.42F;

Color Softened(Color paint) {
  return {std::max(paint.r, kDarkest), std::max(paint.g, kDarkest), std::max(paint.b, kDarkest), paint.a};
}

}  // namespace

KOBALUNE_COMPONENT(ColorObject);

void ColorObject::Declare(Fields& fields) {
  fields("type", type);
  fields("unpainted", unpainted);
}

void ColorObject::SetColor(Color color) {
  Owner()->Get<SpriteRenderer>()->color = color == Color() ? unpainted : Softened(color);
}

}  // namespace kobalune
