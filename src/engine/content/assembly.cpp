/*
 * Turns a blueprint into live objects in stages. Build creates the whole tree with its components
 * and notes them in `parts`, the constructor then fills their fields, and Awaken runs the creation
 * callbacks as a separate call.
 */
#include "engine/content/assembly.h"

#include "engine/content/fields.h"
#include "engine/objects/lifecycle.h"

namespace kobalune {
namespace {

// Every component has the field "enabled" besides its own.
struct Switchable {
  void Declare(Fields& fields) const {
    fields("enabled", component.enabled);
    component.Declare(fields);
  }

  Component& component;
};

}  // namespace

Assembly::Assembly(const Blueprint& blueprint, Ref<Object> parent) : root(Object::Create(blueprint.name, parent)) {
  try {
    Build(blueprint, root, {});
    // Waits until the whole tree exists, so that a reference can point to an object that was built
    // after the one referring to it.
    for (const Part& part : parts) {
      Switchable switchable{*part.component};
      Fields::Fill(*part.element, switchable, part.component->Owner());
    }
  } catch (...) {
    // Takes down the half-built tree before the error goes on to the caller.
    root->DestroyNow();
    throw;
  }
}

void Assembly::Build(const Blueprint& blueprint, Ref<Object> object, const Blueprint::Look& above) {
  const Blueprint::Look look = blueprint.look.Over(above);
  object->tag = blueprint.tag;
  object->layer = look.layer.value_or(Layer::Default);
  object->position = blueprint.position;
  object->z = blueprint.z;
  object->rotation = blueprint.rotation;
  object->scale = blueprint.scale;
  object->SetActive(blueprint.active);

  for (const XmlNode& element : blueprint.components) {
    std::unique_ptr<Component> component = FindComponentFactory(element.name)();
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      if (object->GetRenderer() != nullptr) element.place.Fail("an object has at most one renderer");
      // Done before the fields are filled, so what they set later replaces the inherited look.
      Dress(*renderer, look);
    }
    object->Attach(std::move(component));
  }
  for (const Blueprint& child : blueprint.children) Build(child, Object::Create(child.name, object), look);
  for (size_t i = 0; i < blueprint.components.size(); ++i) {
    // Added after the children's parts, which puts children before their parent. Index i fits both
    // lists because the components were attached in blueprint order.
    parts.push_back({object->Components()[i].get(), &blueprint.components[i]});
  }
}

void Assembly::Dress(Renderer& renderer, const Blueprint::Look& look) {
  // A part of the look that nobody gave leaves the renderer's own value.
  renderer.material = look.material.value_or(renderer.material);
  renderer.mask = look.mask.value_or(renderer.mask);
  renderer.sorting_layer = look.sorting_layer.value_or(renderer.sorting_layer);
}

void Assembly::Awaken() const {
  for (const Part& part : parts) Lifecycle::Create(part.component);
}

}  // namespace kobalune
