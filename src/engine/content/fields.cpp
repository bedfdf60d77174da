/*
 * Hands the parts of one XML element to the fields that a record declares, and keeps count of what
 * was used. The Take methods mark attributes and children in `taken`, and Finish, which must come
 * after the last field, fails on the first one left unmarked. Resolve turns paths into objects as
 * seen from `origin`.
 */
#include "engine/content/fields.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace kobalune {

// One flag for each attribute, then one for each child: with two attributes, child 1 has flag 3.
// The element is held by reference and must outlive this object.
Fields::Fields(const XmlNode& element, Ref<Object> from)
    : node(element), origin(from), taken(element.attributes.size() + element.children.size()) {}

bool Fields::Has(std::string_view name) const {
  return node.Find(name) != nullptr ||
         std::any_of(node.children.begin(), node.children.end(), [name](auto& child) { return child.name == name; });
}

const XmlAttribute* Fields::TakeAttribute(std::string_view name) {
  const XmlAttribute* attribute = node.Find(name);
  // The distance from the start of the attributes is the index of the flag.
  if (attribute != nullptr) taken[static_cast<size_t>(attribute - node.attributes.data())] = true;
  return attribute;
}

std::vector<XmlAttribute> Fields::TakeItems(std::string_view name) {
  std::vector<XmlAttribute> items;
  if (const XmlAttribute* attribute = TakeAttribute(name)) {
    for (const std::string_view item : Split(attribute->value, ',')) {
      // Each item carries the place of the whole attribute for its errors.
      items.push_back({{}, std::string(item), attribute->place});
    }
  }
  return items;
}

std::vector<const XmlNode*> Fields::TakeElements(std::string_view name) {
  std::vector<const XmlNode*> elements;
  for (size_t i = 0; i < node.children.size(); ++i) {
    if (node.children[i].name != name) continue;
    taken[node.attributes.size() + i] = true;
    elements.push_back(&node.children[i]);
  }
  return elements;
}

Ref<Object> Fields::Resolve(const SourcePlace& place, std::string_view path) const {
  // Comes before the test of `origin`, so an empty reference is accepted even in a file that has
  // no objects.
  if (path.empty()) return nullptr;
  if (!origin) place.Fail("this file cannot refer to objects");
  Ref<Object> found;
  if (path.starts_with('/')) {
    // A leading slash searches from the origin, then from each parent in turn, and the nearest one
    // that finds the path wins.
    for (Ref<Object> at = origin; at && !found; at = at->Parent()) found = at->Find(path.substr(1));
  } else {
    found = origin->Find(path);
  }
  if (!found) place.Fail(fmt::format("there is no object \"{}\" as seen from {}", path, origin->Path()));
  return found;
}

void Fields::Finish() const {
  // If everything was taken, this is the size of `taken` and neither test below fails.
  const size_t first = static_cast<size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
  if (first < node.attributes.size()) {
    const XmlAttribute& attribute = node.attributes[first];
    attribute.place.Fail(fmt::format("<{}> has no field \"{}\"", node.name, attribute.name));
  }
  if (first < taken.size()) {
    const XmlNode& child = node.children[first - node.attributes.size()];
    child.place.Fail(fmt::format("<{}> cannot hold <{}>", node.name, child.name));
  }
}

}  // namespace kobalune
