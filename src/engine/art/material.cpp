/*
 * Loads the table of materials once, on first use, and deals out handles that are nothing but
 * positions in it. Find scans the list from the front for a name, and Look goes from the position
 * back to the entry, so both rely on the list staying unchanged once it is read.
 */
#include "engine/art/material.h"

#include <fmt/core.h>

#include <vector>

#include "engine/content/parse.h"

namespace kobalune {
namespace {

MaterialLook ReadLook(const XmlNode& node) {
  MaterialLook look;
  for (const XmlAttribute& attribute : node.attributes) {
    // The chain ends at the first field that takes the attribute. Fields without an attribute keep
    // the defaults of MaterialLook.
    const bool known = ParseIfNamed(attribute, "name", look.name) || ParseIfNamed(attribute, "lit", look.lit) ||
                       ParseIfNamed(attribute, "glow", look.glow) || ParseIfNamed(attribute, "reveals", look.reveals) ||
                       ParseIfNamed(attribute, "effect", look.effect) || ParseIfNamed(attribute, "color", look.color) ||
                       ParseIfNamed(attribute, "reach", look.reach);
    if (!known) attribute.place.Fail(fmt::format("a material has no \"{}\"", attribute.name));
  }
  return look;
}

std::vector<MaterialLook> ReadLooks() {
  const XmlNode root = ReadXml("tables/materials.xml");
  std::vector<MaterialLook> looks;
  for (const XmlNode& node : root.children) looks.push_back(ReadLook(node));
  // A default Material holds position 0 and Look() indexes without a check, so that entry has to
  // exist.
  if (looks.empty()) root.place.Fail("expected at least the default material");
  return looks;
}

const std::vector<MaterialLook>& Looks() {
  static const std::vector<MaterialLook> looks = ReadLooks();
  return looks;
}

}  // namespace

Material Material::Find(std::string_view name) {
  for (size_t place = 0; place < Looks().size(); ++place) {
    if (Looks()[place].name == name) return Material(place);
  }
  throw ContentError(fmt::format("there is no material \"{}\"", name));
}

const MaterialLook& Material::Look() const { return Looks()[number]; }

}  // namespace kobalune
