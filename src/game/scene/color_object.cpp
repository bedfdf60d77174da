#include "game/scene/color_object.h"

namespace kobalune {

KOBALUNE_COMPONENT(ColorObject);

void ColorObject::Declare(Fields& fields) {
  fields("type", type);
  fields("unpainted", unpainted);
}

}  // namespace kobalune
