/*
 * Holds only the component's macro; the methods are inline in the header.
 */
#include "game/scene/custom_text.h"

namespace kobalune {

KOBALUNE_COMPONENT(CustomText);

}  // namespace kobalune
