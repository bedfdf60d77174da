#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/objects/message.h"
#include "engine/objects/routine.h"

namespace kobalune {

class BoxCollider;
class Fields;
class Object;

// One behaviour or look of an object.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Ref<Object> Owner() const { return owning_object; }
  // Enabled, on an active object.
  bool IsAwake() const { return enabled && owner_is_active; }

  // Runs the routine to its first wait. It rests while the object is inactive and dies with this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Lists the fields that content files may set: `fields("speed", speed);`. A derived class calls its base's first.
  virtual void Declare(Fields& /*fields*/) {}
  // Answers key-frame events and host messages by name.
  virtual void OnMessage(Message& /*message*/) {}

  // Inside the call that made it, active or not, once the whole template stands; children before their parent.
  virtual void OnCreate() {}
  // Once, when first awake, before its first update or late update.
  virtual void OnStart() {}
  // Each frame while awake. These two bases take the component off the list, so an override must not call them.
  virtual void Update() { wants_update = false; }
  virtual void LateUpdate() { wants_late_update = false; }
  // The object has become active (also right after `OnCreate`) or inactive (also right before `OnDestroy`).
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // A collider of this object has met, is touching or has left `other`.
  virtual void OnContactEnter(Ref<BoxCollider> /*other*/) {}
  virtual void OnContactStay(Ref<BoxCollider> /*other*/) {}
  virtual void OnContactExit(Ref<BoxCollider> /*other*/) {}

  // The game has gone to the background or come back; the game is about to close.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // A disabled component is not updated, drawn or touched.
  bool enabled = true;

 private:
  friend class Lifecycle;
  friend class Object;

  Ref<Object> owning_object;
  bool owner_is_active = false;
  bool was_created = false;
  bool was_started = false;
  bool told_enabled = false;
  bool wants_update = true;
  bool wants_late_update = true;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view name, ComponentFactory factory);
ComponentFactory FindComponentFactory(std::string_view name);

// Lets content files use a component as the element <Name>. Write it once, in the class's source file.
#define KOBALUNE_COMPONENT(Name) KOBALUNE_COMPONENT_AS(Name, Name)
// The same for a nested class, which needs a plain name.
#define KOBALUNE_COMPONENT_AS(Name, Class)                 \
  [[maybe_unused]] static const bool k##Name##Registered = \
      RegisterComponent(#Name, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })

}  // namespace kobalune
