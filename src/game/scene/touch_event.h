#pragma once

#include "engine/engine.h"

namespace kobalune {

class Field;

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
  // Whether a finger at this point of the world lands on it, rather than on what lies beneath.
  bool Reaches(Vec2 point) const;

  // Whether a held finger may turn into a drag.
  bool use_drag = false;
  // Where it scrolls in a screen's window: a finger lands on it only inside the window, and beyond the frame it
  // goes to the backdrop, as the player sees there.
  Ref<Field> window;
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
