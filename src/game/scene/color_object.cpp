#include "game/scene/color_object.h"

#include <algorithm>
#include <cmath>

namespace kobalune {

namespace {

// Pure colours glare beside the pastel scenery, so white is mixed in until no channel is darker than this.
constexpr float kDarkest = 0.42F;

Color Softened(Color paint) {
  const float darkest = std::min({paint.r, paint.g, paint.b});
  if (darkest >= kDarkest) return paint;
  const auto whiten = [darkest](float channel) {
    return std::lerp(channel, 1.0F, (kDarkest - darkest) / (1 - darkest));
  };
  return {whiten(paint.r), whiten(paint.g), whiten(paint.b), paint.a};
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
