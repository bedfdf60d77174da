#pragma once

#include "engine/core/list.h"
#include "engine/core/roster.h"
#include "engine/core/vec.h"
#include "engine/objects/component.h"
#include "engine/objects/layer.h"

namespace kobalune {

// An axis-aligned box that touches can find. It has contacts with the boxes on the layers that tables/contacts.xml
// pairs with its object's layer.
class BoxCollider final : public Component {
 public:
  static Roster<BoxCollider>& All();

  // The awake colliders on those layers that hold the world point: lowest z first, then oldest first.
  static List<Ref<BoxCollider>> AllAt(Vec2 point, LayerMask layers);
  static Ref<BoxCollider> FirstAt(Vec2 point, LayerMask layers);

  BoxCollider() { All().Add(this); }
  void Declare(Fields& fields) override;
  void OnDestroy() override;

  Box WorldBounds() const;

  // In the object's own space.
  Vec2 offset;
  Vec2 size;
};

}  // namespace kobalune
