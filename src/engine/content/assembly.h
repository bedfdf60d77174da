#pragma once

#include <vector>

#include "engine/content/blueprint.h"
#include "engine/objects/object.h"

namespace kobalune {

// Builds the objects of one blueprint. A mistake in it is thrown, and leaves no object behind.
class Assembly {
 public:
  // Makes all objects and components, then reads their fields.
  Assembly(const Blueprint& blueprint, Ref<Object> parent);

  Ref<Object> Root() const { return root; }
  // Runs the creation callbacks.
  void Awaken() const;

 private:
  struct Part {
    Ref<Component> component;
    const XmlNode* element = nullptr;
  };

  void Build(const Blueprint& blueprint, Ref<Object> object, const Blueprint::Look& above);
  static void Dress(Renderer& renderer, const Blueprint::Look& look);

  Ref<Object> root;
  // Children before their parent.
  std::vector<Part> parts;
};

}  // namespace kobalune
