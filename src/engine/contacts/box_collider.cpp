/*
 * Keeps a roster of box colliders and answers which of them lie under a world point, working out
 * each box from its object's transform at the time of the query.
 */
#include "engine/contacts/box_collider.h"

#include "engine/contacts/contacts.h"
#include "engine/content/fields.h"

namespace kobalune {

KOBALUNE_COMPONENT(BoxCollider);

Roster<BoxCollider>& BoxCollider::All() {
  // Created on first use, so it is ready for the first collider's constructor.
  static Roster<BoxCollider> colliders;
  return colliders;
}

List<Ref<BoxCollider>> BoxCollider::AllAt(Vec2 point, LayerMask layers) {
  List<Ref<BoxCollider>> hits;
  All().ForEach([&](BoxCollider& collider) {
    if (!collider.IsAwake() || !layers.Has(collider.Owner()->layer)) return;
    const Box box = collider.WorldBounds();
    // A box without width or height is never hit, even by a point exactly on it.
    if (box.Contains(point) && box.Size().x > 0 && box.Size().y > 0) hits.push_back(&collider);
  });
  // A stable sort keeps colliders of equal z in roster order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](auto& a, auto& b) { return a->Owner()->WorldZ() < b->Owner()->WorldZ(); });
  return hits;
}

Ref<BoxCollider> BoxCollider::FirstAt(Vec2 point, LayerMask layers) {
  const List<Ref<BoxCollider>> hits = AllAt(point, layers);
  return hits.empty() ? nullptr : hits.front();
}

void BoxCollider::Declare(Fields& fields) {
  fields("offset", offset);
  fields("size", size);
}

void BoxCollider::OnDestroy() { Contacts::Withdraw(this); }

Box BoxCollider::WorldBounds() const { return Owner()->LocalToWorld().Bounds(offset, size); }

}  // namespace kobalune
