/*
 * Runs components through creation, enabling, start, updates and leaving, and takes objects apart
 * in two steps. Rosters hold the components in line for each pass; Object enrols a component and
 * later has it created. Destruction first runs the parting callbacks, then buries: references
 * expire at once, while the memory waits in the buried lists until FinishFrame frees it.
 */
#include "engine/objects/lifecycle.h"

#include "engine/core/roster.h"
#include "engine/objects/routines.h"

namespace kobalune {
namespace {

Roster<Component> unstarted;
Roster<Component> updating;
Roster<Component> late_updating;
List<Ref<Object>> doomed;

// What is destroyed keeps its memory to the end of the frame, since its own code may still be running.
std::vector<std::unique_ptr<Object>> buried_objects;
std::vector<std::unique_ptr<Component>> buried_components;

}  // namespace

void Lifecycle::Enrol(Component& component) {
  unstarted.Add(&component);
  updating.Add(&component);
  late_updating.Add(&component);
}

void Lifecycle::Create(Ref<Component> component) {
  if (!component) return;
  component->was_created = true;
  Guard(*component, [&] { component->OnCreate(); });
  Announce(component);
}

void Lifecycle::Announce(Ref<Component> component) {
  if (!component || !component->was_created || component->told_enabled == component->owner_is_active) return;
  // The flag is set before the callback, so an OnEnable that deactivates its own object gets its
  // OnDisable from the nested call.
  component->told_enabled = component->owner_is_active;
  Guard(*component, [&] { component->told_enabled ? component->OnEnable() : component->OnDisable(); });
}

void Lifecycle::RunStarts() {
  unstarted.Sift([](Component& component) {
    // A component that is not yet created or not awake stays in line, so its start may come many
    // frames later.
    if (!component.was_created || !component.IsAwake()) return true;
    component.was_started = true;
    Guard(component, [&] { component.OnStart(); });
    return false;
  });
}

void Lifecycle::RunUpdates() {
  RunStarts();
  updating.Sift([](Component& component) {
    if (component.was_started && component.IsAwake()) Guard(component, [&] { component.Update(); });
    return component.wants_update;
  });
}

void Lifecycle::RunLateUpdates() {
  RunStarts();
  late_updating.Sift([](Component& component) {
    if (component.was_started && component.IsAwake()) Guard(component, [&] { component.LateUpdate(); });
    return component.wants_late_update;
  });
}

void Lifecycle::DestroyLater(Object& object) { doomed.push_back(&object); }

void Lifecycle::TakeLeave(Ref<Component> component) {
  // Clearing the flag makes a second leave do nothing, and a component that was never created
  // leaves without callbacks.
  if (!component || !std::exchange(component->was_created, false)) return;
  if (component->told_enabled) Guard(*component, [&] { component->OnDisable(); });
  if (component) Guard(*component, [&] { component->OnDestroy(); });
}

void Lifecycle::Destroy(Object& object) {
  if (std::exchange(object.dying, true)) return;
  // A callback may bury this object through an ancestor, and then there is nothing left to unlink.
  const Ref<Object> still_there = &object;
  for (const Ref<Component>& component : object.Gather<Component>()) TakeLeave(component);
  if (!still_there) return;
  object.Unlink();
  Bury(object);
}

void Lifecycle::Bury(Object& object) {
  for (const Ref<Object>& child : object.children) Bury(*child);
  for (const auto& component : object.components) {
    component->owner_is_active = false;
    component->Expire();
  }
  object.children.clear();
  object.dying = true;
  object.Expire();
  buried_objects.emplace_back(&object);
}

void Lifecycle::Remove(Object& object, Component& component) {
  TakeLeave(&component);
  for (auto& owned : object.components) {
    if (owned.get() == &component) buried_components.push_back(std::move(owned));
  }
  object.components.RemoveIf([](const auto& owned) { return owned == nullptr; });
  component.Expire();
}

void Lifecycle::FinishFrame() {
  // The count is read anew each time, since a callback may doom further objects while this runs.
  for (int i = 0; i < doomed.Count(); ++i) {
    if (doomed[i]) Destroy(*doomed[i]);
  }
  doomed.clear();
  // Routines go before the memory does, because destroying a coroutine runs the destructors of its
  // locals, which may still reach components.
  Routines::Sweep();
  buried_components.clear();
  buried_objects.clear();
}

void Lifecycle::DropAll() {
  while (!Object::Roots().empty()) {
    Object& root = *Object::Roots().back();
    root.Unlink();
    Bury(root);
  }
  FinishFrame();
}

}  // namespace kobalune
