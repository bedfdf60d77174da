#pragma once

#include "engine/engine.h"

namespace kobalune {

class Manager;

// Where a place's waiting customers stand in turn: its children, from the front of the queue. They stand close
// enough for a long queue to fit and far enough apart for each face to show. A place without a line lets its
// customers stroll about the square.
class QueueLine final : public Component {
 public:
  // None in a place that has no line.
  static inline Ref<QueueLine> instance;

  void OnCreate() override { instance = this; }
  // Where the customer at `place` from the front stands, in the scene manager's space; any beyond the last spot
  // share it.
  Vec2 Spot(const Manager& manager, int place) const;
};

}  // namespace kobalune
