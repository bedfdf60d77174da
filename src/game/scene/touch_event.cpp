#include "game/scene/touch_event.h"

namespace kobalune {

KOBALUNE_COMPONENT(TouchEvent);

void TouchEvent::Declare(Fields& fields) { fields("use_drag", use_drag); }

}  // namespace kobalune
