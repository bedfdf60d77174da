/*
 * Maps names to component factories and hands routines to Routines under the component that starts
 * them.
 */
#include "engine/objects/component.h"

#include "engine/core/text.h"
#include "engine/objects/routines.h"

namespace kobalune {
namespace {

NameMap<ComponentFactory>& Factories() {
  // Built on first use, because registrations run during static initialisation, whose order across
  // source files is not fixed.
  static NameMap<ComponentFactory> factories;
  return factories;
}

}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
void Component::StopAllRoutines() { Routines::StopAllOf(this); }

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  // A name already taken keeps its first factory, and the result is false.
  return Factories().emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
  const auto found = Factories().find(name);
  return found != Factories().end() ? found->second : nullptr;
}

}  // namespace kobalune
