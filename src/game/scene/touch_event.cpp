/*
 * Registers the touch component, and limits touches on a scrolling object to its window's mask.
 */
#include "game/scene/touch_event.h"

#include "game/scene/field.h"

namespace kobalune {

KOBALUNE_COMPONENT(TouchEvent);

void TouchEvent::Declare(Fields& fields) { fields("use_drag", use_drag); }

bool TouchEvent::Reaches(Vec2 point) const { return !window || window->GetMaskRect().Contains(point); }

}  // namespace kobalune
