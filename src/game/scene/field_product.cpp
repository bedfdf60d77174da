/*
 * Takes a shown item down, unlisting its sprites from the territory's background before the object
 * is destroyed.
 */
#include "game/scene/field_product.h"

#include "game/scene/territory.h"

namespace kobalune {

void FieldProduct::Remove(Ref<Territory> territory) {
  for (const Part& part : parts) {
    if (territory) territory->RemoveBg(part.renderer);
  }
  parts.clear();
  Destroy(std::exchange(contents, nullptr));
}

}  // namespace kobalune
