#pragma once

#include "engine/engine.h"

namespace kobalune {

// Makes its object touchable. The object's box collider is the touch area, and a `TouchManager` runs the events.
class TouchEvent : public Component {
 public:
  // For the handlers: the finger's place in the world, written before any event runs.
  struct Param {
    Vec2 pos;
  };

  void Declare(Fields& fields) override;

  void SetEnabled(bool touchable) { Collider()->enabled = touchable; }
  Vec2 GetColliderOffset() const { return Collider()->offset; }
  Vec2 GetColliderSize() const { return Collider()->size; }
  void SetUseDrag(bool drag) { use_drag = drag; }

  // Whether a held finger may turn into a drag.
  bool use_drag = false;
  Param param;
  Event<> ClickDown;
  Event<> ClickMove;
  Event<> ClickUp;
  Event<> ClickCancel;
  Event<> DragStart;
  Event<> Drag;
  Event<> DragEnd;

 private:
  Ref<BoxCollider> Collider() const { return Owner()->Get<BoxCollider>(); }
};

}  // namespace kobalune
