#pragma once

#include "engine/objects/object.h"

namespace kobalune {

// Takes components through their callbacks and objects to their end. A fault in one callback never reaches the next.
class Lifecycle {
 public:
  // Puts a new component in line for its start and updates.
  static void Enrol(Component& component);
  static void Create(Ref<Component> component);
  // Tells a component whether its object is active, if that is news to it.
  static void Announce(Ref<Component> component);

  static void RunUpdates();
  static void RunLateUpdates();

  // Calls every component of every active object.
  template <class Call>
  static void Broadcast(Call call) {
    for (const Ref<Object>& root : Object::Roots().Copy()) {
      if (!root) continue;
      for (const Ref<Component>& component : root->Gather<Component>()) {
        if (component && component->IsAwake()) Guard(*component, [&] { call(*component); });
      }
    }
  }

  template <class Call>
  static void Guard(const Component& component, Call call) {
    Guarded(call, [&component] { return component.Owner() ? component.Owner()->Path() : "a destroyed object"; });
  }

  static void DestroyLater(Object& object);
  static void Destroy(Object& object);
  static void Remove(Object& object, Component& component);
  // Carries out the destroys that were put off, and frees the memory of all that is gone.
  static void FinishFrame();
  // Drops every object without a callback.
  static void DropAll();

 private:
  static void RunStarts();
  static void TakeLeave(Ref<Component> component);
  static void Bury(Object& object);
};

}  // namespace kobalune
