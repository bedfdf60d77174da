/*
 * Keeps the roster of masks that DrawList reads for each pass, and decides which renderers a mask
 * applies to.
 */
#include "engine/draw/sprite_mask.h"

#include "engine/content/fields.h"

namespace kobalune {

KOBALUNE_COMPONENT(SpriteMask);

Roster<SpriteMask>& SpriteMask::All() {
  static Roster<SpriteMask> masks;
  return masks;
}

void SpriteMask::Declare(Fields& fields) {
  fields("sprite", sprite);
  fields("size", size);
  fields("custom_range", custom_range);
  fields("sorting_layer", sorting_layer);
  fields("back_order", back_order);
  fields("front_order", front_order);
}

// With back_order 0 and front_order 5, orders 1 to 5 are reached and 0 is not.
bool SpriteMask::Reaches(const Renderer& renderer) const {
  return !custom_range ||
         (renderer.sorting_layer == sorting_layer && renderer.order > back_order && renderer.order <= front_order);
}

}  // namespace kobalune
