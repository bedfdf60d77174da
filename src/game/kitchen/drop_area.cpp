/*
 * Binds the rectangle's offset and size to named fields.
 */
#include "game/kitchen/drop_area.h"

namespace kobalune {

KOBALUNE_COMPONENT(DropArea);

void DropArea::Declare(Fields& fields) {
  fields("offset", offset);
  fields("size", size);
}

}  // namespace kobalune
