/*
 * Turns overlaps of boxes into enter, stay and exit notices by comparing this frame's pairs with
 * the last frame's. Report fills `current` from the awake colliders, then tells both objects of a
 * pair through TellBoth and Tell. Withdraw works on the same `current` list and can run while
 * Report is still handing out notices.
 */
#include "engine/contacts/contacts.h"

#include "engine/content/fields.h"
#include "engine/objects/lifecycle.h"

namespace kobalune::Contacts {
namespace {

// The layers whose colliders meet, from tables/contacts.xml.
struct Pairing {
  struct Pair {
    void Declare(Fields& fields) {
      fields("a", a);
      fields("b", b);
    }

    Layer a{};
    Layer b{};
  };

  void Declare(Fields& fields) {
    List<Pair> pairs;
    fields("pair", pairs);
    for (const Pair& pair : pairs) {
      // Stored both ways, so a pair given once in the table is found from either layer.
      partners[pair.a] |= {pair.b};
      partners[pair.b] |= {pair.a};
    }
  }

  EnumArray<Layer, LayerMask> partners;
};

struct Body {
  BoxCollider* collider = nullptr;
  Layer layer{};
  Box box;
};

// `first` is the older collider.
struct Contact {
  // The order counts: the same two colliders swapped would pass for one exit and one enter.
  bool operator==(const Contact&) const = default;

  Ref<BoxCollider> first;
  Ref<BoxCollider> second;
};

using Notice = void (Component::*)(Ref<BoxCollider>);

// Kept between frames so that a frame allocates nothing.
std::vector<Body> bodies;
List<Contact> current;
List<Contact> previous;

LayerMask PartnersOf(Layer layer) {
  static const Pairing pairing = [] {
    Pairing read;
    Fields::Fill(ReadXml("tables/contacts.xml"), read);
    return read;
  }();
  return pairing.partners[layer];
}

void FindContacts() {
  bodies.clear();
  BoxCollider::All().ForEach([](BoxCollider& collider) {
    const Layer layer = collider.Owner()->layer;
    if (collider.IsAwake() && PartnersOf(layer) != LayerMask())
      bodies.push_back({&collider, layer, collider.WorldBounds()});
  });
  for (auto first = bodies.begin(); first != bodies.end(); ++first) {
    const LayerMask partners = PartnersOf(first->layer);
    // Starting after `first` meets each pair once and no collider with itself: three bodies give
    // 0-1, 0-2 and 1-2.
    for (auto second = first + 1; second != bodies.end(); ++second) {
      if (!partners.Has(second->layer) || !first->box.Overlaps(second->box)) continue;
      current.push_back({first->collider, second->collider});
    }
  }
}

void Tell(Ref<BoxCollider> side, Ref<BoxCollider> other, Notice notice) {
  // A notice may destroy either collider or change the components, so both sides and the count are
  // tested again before each step.
  for (int i = 0; side && other && i < side->Owner()->Components().Count(); ++i) {
    Component& component = *side->Owner()->Components()[i];
    if (component.IsAwake()) Lifecycle::Guard(component, [&] { (component.*notice)(other); });
  }
}

// Takes a copy, because Withdraw can blank the entry in `current` while the first side is being
// told.
void TellBoth(Contact contact, Notice notice) {
  Tell(contact.first, contact.second, notice);
  Tell(contact.second, contact.first, notice);
}

}  // namespace

void Report() {
  std::swap(previous, current);
  current.clear();
  FindContacts();
  for (const Contact& contact : previous) {
    if (!current.Contains(contact)) TellBoth(contact, &Component::OnContactExit);
  }
  for (const Contact& contact : current) {
    TellBoth(contact, previous.Contains(contact) ? &Component::OnContactStay : &Component::OnContactEnter);
  }
}

void Withdraw(Ref<BoxCollider> collider) {
  for (Contact& contact : current) {
    if (contact.first != collider && contact.second != collider) continue;
    const Ref<BoxCollider> other = contact.first == collider ? contact.second : contact.first;
    // Blanked before the notice, so a nested Withdraw does not find it again. Not erased, since
    // Report may be walking this list; Tell does nothing for a blank entry.
    contact = {};
    Tell(other, collider, &Component::OnContactExit);
  }
}

}  // namespace kobalune::Contacts
