/*
 * Compares two sort targets for drawing; differing owner ids break ties, which keeps the order
 * strict.
 */
#include "game/scene/sort_object.h"

namespace kobalune {

bool SortObject::IsBehind(Ref<SortObject> a, Ref<SortObject> b) {
  const float a_height = a->SortTarget();
  const float b_height = b->SortTarget();
  return a_height != b_height ? a_height > b_height : a->Owner()->Id() < b->Owner()->Id();
}

}  // namespace kobalune
