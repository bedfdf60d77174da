#include "game/scene/touch_event.h"

namespace kobalune {

KOBALUNE_COMPONENT(TouchEvent);

void TouchEvent::Declare(Fields& fields) { fields("use_drag", use_drag); }

void TouchEvent::ChangeColliderPos(Vec2 offset, Vec2 size) {
  const Ref<BoxCollider> collider = Collider();
  collider->offset = offset;
  collider->size = size;
}

}  // namespace kobalune
