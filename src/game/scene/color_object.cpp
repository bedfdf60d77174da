#include "game/scene/color_object.h"

namespace kobalune {
namespace {

// The green that the town's wagon comes in would glare beside the scenery, so it is shown as teal.
constexpr Color kTownGreen{0, 0.657F, 0};
constexpr Color kTeal{0.345F, 0.718F, 0.616F};

}  // namespace

KOBALUNE_COMPONENT(ColorObject);

void ColorObject::Declare(Fields& fields) {
  fields("type", type);
  fields("unpainted", unpainted);
}

void ColorObject::SetColor(Color color) {
  if (color == kTownGreen) color = kTeal;
  Owner()->Get<SpriteRenderer>()->color = color == Color() ? unpainted : color;
}

}  // namespace kobalune
