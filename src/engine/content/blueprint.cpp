/*
 * Reads templates and scenes into Blueprint trees that need no further includes. ReadObject first
 * reads the template named by `from`, if there is one, and then Apply lays the element's own
 * attributes and children over it. ReadIncluded and ReadTemplate lead back to ReadObject, so
 * templates can build on templates, with `depth` counting the includes on the way down.
 */
#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/content/assets.h"
#include "engine/content/parse.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

constexpr std::string_view kTemplatePrefix = "Prefab/";
constexpr std::string_view kArgumentPrefix = "with.";
// Depth starts at 0 and the test is "greater than", so 33 nested includes pass and the 34th fails.
constexpr int kDeepestInclude = 32;

Blueprint ReadObject(const XmlNode& node, int depth);

Blueprint ReadTemplate(std::string_view path, const std::vector<XmlAttribute>& arguments, int depth) {
  const XmlNode root = ReadExpandedXml(Blueprint::FileOf(path), arguments);
  if (root.name != "object") root.place.Fail("a template's root is an <object>");
  Blueprint blueprint = ReadObject(root, depth);
  // Asks the root element itself, not the finished blueprint, so a template that includes another
  // is called after its own file and not after the included one. "Prefab/UI/Button" gives
  // "Button".
  if (root.Find("name") == nullptr) blueprint.name = path.substr(path.rfind('/') + 1);
  return blueprint;
}

Blueprint ReadIncluded(const XmlNode& node, const XmlAttribute& from, int depth) {
  if (depth > kDeepestInclude) from.place.Fail("templates include one another in a circle");
  // Tested here so that the error points to the `from` attribute that names the template.
  if (!Assets::Exists(Blueprint::FileOf(from.value))) from.place.Fail(fmt::format("no template \"{}\"", from.value));
  std::vector<XmlAttribute> arguments;
  for (const XmlAttribute& attribute : node.attributes) {
    if (!attribute.name.starts_with(kArgumentPrefix)) continue;
    // An attribute `with.title` becomes the argument `title` for the included file. It keeps its
    // place, so errors can point to where it was written.
    arguments.push_back({attribute.name.substr(kArgumentPrefix.size()), attribute.value, attribute.place});
  }
  return ReadTemplate(from.value, arguments, depth + 1);
}

// Finds the component or adds an empty one, so an object read here has at most one component of a
// name. The reference holds until `components` next grows.
XmlNode& ComponentNamed(Blueprint& blueprint, std::string_view name, const SourcePlace& place) {
  for (XmlNode& component : blueprint.components) {
    if (component.name == name) return component;
  }
  return blueprint.components.emplace_back(XmlNode{std::string(name), {}, {}, {}, place});
}

// Fields given again replace the earlier ones, lists of records as a whole. Clips add up.
void MergeComponent(XmlNode& component, const XmlNode& changes) {
  for (const XmlAttribute& attribute : changes.attributes) component.Set(attribute);
  for (const XmlNode& child : changes.children) {
    if (child.name == "clip") continue;
    // All old children of a changed name go before any new one is added; doing both in one loop
    // would let the second record of a list erase the first. Old children key, key, clip with
    // changes key, clip end up as old clip, new key, new clip.
    std::erase_if(component.children, [&child](const XmlNode& old) { return old.name == child.name; });
  }
  component.children.insert(component.children.end(), changes.children.begin(), changes.children.end());
}

Vec2 ParseScale(const XmlAttribute& attribute) {
  // One number scales both axes, so "2" gives {2, 2}. Other text is read as two numbers.
  if (const std::optional<float> uniform = ParseFloat(attribute.value)) return {*uniform, *uniform};
  Vec2 scale;
  ParseAt(attribute.place, attribute.value, scale);
  return scale;
}

void ApplyAttribute(Blueprint& blueprint, const XmlAttribute& attribute) {
  const auto read = [&attribute](auto& value) { ParseAt(attribute.place, attribute.value, value); };
  const std::string& name = attribute.name;
  if (name == "name") return read(blueprint.name);
  if (name == "tag") return read(blueprint.tag);
  if (name == "pos") return read(blueprint.position);
  if (name == "z") return read(blueprint.z);
  if (name == "rot") return read(blueprint.rotation);
  if (name == "scale") return static_cast<void>(blueprint.scale = ParseScale(attribute));
  if (name == "active") return read(blueprint.active);
  // Filling the optional marks the value as given, which makes it win over the look from above,
  // even if it equals the default.
  if (name == "layer") return read(blueprint.look.layer.emplace());
  if (name == "material") return read(blueprint.look.material.emplace());
  if (name == "mask") return read(blueprint.look.mask.emplace());
  if (name == "sorting_layer") return read(blueprint.look.sorting_layer.emplace());
  // Any other attribute is shorthand for a field of the object's SpriteRenderer, which is added if
  // need be. A mistyped name is therefore not noticed here but when that component's fields are
  // read.
  ComponentNamed(blueprint, "SpriteRenderer", attribute.place).Set(attribute);
}

// The parent is kept because removing an object means erasing it from its parent's list.
struct Location {
  Blueprint* parent = nullptr;
  Blueprint* child = nullptr;
};

// Follows a path such as "Panel/Title" down from `root`, one child name a step. Among children of
// the same name the first is taken. The pointers lead into the `children` vectors, so they hold
// until one of these changes.
Location Locate(Blueprint& root, const XmlNode& node) {
  const std::string& path = node.Require("path");
  Location at{nullptr, &root};
  for (const std::string_view step : Split(path, '/')) {
    std::vector<Blueprint>& children = at.child->children;
    const auto found = std::find_if(children.begin(), children.end(), [step](auto& one) { return one.name == step; });
    if (found == children.end()) node.place.Fail(fmt::format("there is no object \"{}\" here", path));
    at = {at.child, &*found};
  }
  if (at.parent == nullptr) node.place.Fail("the path is empty");
  return at;
}

void Apply(Blueprint& blueprint, const XmlNode& node, int depth);

void ApplyElement(Blueprint& blueprint, const XmlNode& element, int depth) {
  if (element.name == "object") {
    blueprint.children.push_back(ReadObject(element, depth));
  } else if (element.name == "edit") {
    Apply(*Locate(blueprint, element).child, element, depth);
  } else if (element.name == "remove") {
    const Location at = Locate(blueprint, element);
    // The distance from the start of the vector is the child's index, which gives the iterator to
    // erase.
    at.parent->children.erase(at.parent->children.begin() + (at.child - at.parent->children.data()));
  } else if (FindComponentFactory(element.name) != nullptr) {
    MergeComponent(ComponentNamed(blueprint, element.name, element.place), element);
  } else {
    element.place.Fail(fmt::format("expected <object>, <edit>, <remove> or a component, found <{}>", element.name));
  }
}

bool IsDirection(const XmlNode& node, std::string_view attribute) {
  if (node.name == "edit") return attribute == "path";
  return node.Find("from") != nullptr && (attribute == "from" || attribute.starts_with(kArgumentPrefix));
}

void Apply(Blueprint& blueprint, const XmlNode& node, int depth) {
  for (const XmlAttribute& attribute : node.attributes) {
    if (!IsDirection(node, attribute.name)) ApplyAttribute(blueprint, attribute);
  }
  for (const XmlNode& element : node.children) ApplyElement(blueprint, element, depth);
}

Blueprint ReadObject(const XmlNode& node, int depth) {
  const XmlAttribute* from = node.Find("from");
  Blueprint blueprint = from != nullptr ? ReadIncluded(node, *from, depth) : Blueprint();
  Apply(blueprint, node, depth);
  return blueprint;
}

}  // namespace

// Decides each value on its own: an object that gives just a layer still takes material, mask and
// sorting layer from above.
Blueprint::Look Blueprint::Look::Over(const Look& above) const {
  return {layer ? layer : above.layer, material ? material : above.material, mask ? mask : above.mask,
          sorting_layer ? sorting_layer : above.sorting_layer};
}

std::string Blueprint::FileOf(std::string_view path) {
  // An empty name is no regular file in any folder, so Assets::Exists says no to such a path.
  if (!path.starts_with(kTemplatePrefix)) return {};
  return fmt::format("templates/{}.xml", path.substr(kTemplatePrefix.size()));
}

Blueprint Blueprint::OfTemplate(std::string_view path) { return ReadTemplate(path, {}, 0); }

Blueprint Blueprint::OfScene(std::string_view name) {
  const XmlNode root = ReadExpandedXml(fmt::format("scenes/{}.xml", name));
  if (root.name != "scene") root.place.Fail("a scene's root is a <scene>");
  Blueprint scene = ReadObject(root, 0);
  // Also catches stray attributes on the <scene>, since ApplyAttribute would have made a
  // SpriteRenderer of them.
  if (!scene.components.empty()) root.place.Fail("a <scene> holds only objects");
  scene.name = name;
  return scene;
}

}  // namespace kobalune
