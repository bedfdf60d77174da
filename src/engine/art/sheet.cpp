/*
 * Reads SVG files on demand and keeps one Sheet for each name, with its elements indexed by id.
 * The constructor first reads the whole tree into root, then Index walks it and stores pointers to
 * its nodes. Those pointers, and the Shapes that Get hands out, stay valid only while the tree
 * stays where it is, which is why sheets live behind unique_ptr and are never copied.
 */
#include "engine/art/sheet.h"

#include <fmt/core.h>

#include <memory>

#include "engine/content/assets.h"
#include "engine/core/fault.h"

namespace kobalune {
namespace {

std::string FileOf(std::string_view sheet) { return fmt::format("art/{}.svg", sheet); }

NameMap<std::unique_ptr<Sheet>>& Sheets() {
  static NameMap<std::unique_ptr<Sheet>> sheets;
  return sheets;
}

}  // namespace

const Sheet& Sheet::Find(std::string_view name) {
  auto known = Sheets().find(name);
  // The constructor is private, which rules out make_unique. If reading throws, nothing is stored
  // and the next call tries again.
  if (known == Sheets().end()) known = Sheets().emplace(name, std::unique_ptr<Sheet>(new Sheet(name))).first;
  return *known->second;
}

bool Sheet::Exists(std::string_view name) { return Sheets().contains(name) || Assets::Exists(FileOf(name)); }

std::vector<std::string> Sheet::AllNames() { return Assets::Names("art", ".svg"); }

Sheet::Sheet(std::string_view sheet_name) : name(sheet_name), root(ReadXml(FileOf(sheet_name))) { Index(root); }

void Sheet::Index(const XmlNode& node) {
  if (node.name == "style") css += node.text;
  if (const XmlAttribute* id = node.Find("id")) {
    // Ids have to be unique within a sheet, with or without a data-box, since Get finds an element
    // by id alone.
    if (!elements.emplace(id->value, &node).second) node.place.Fail(fmt::format("the id \"{}\" is taken", id->value));
    if (node.Find("data-box") != nullptr) sprite_ids.push_back(id->value);
  }
  for (const XmlNode& child : node.children) Index(child);
}

bool Sheet::HasSprite(std::string_view id) const {
  const auto found = elements.find(id);
  return found != elements.end() && found->second->Find("data-box") != nullptr;
}

Shape Sheet::Get(std::string_view id) const {
  const auto found = elements.find(id);
  if (found == elements.end()) throw ContentError(fmt::format("{} has nothing with the id \"{}\"", FileOf(name), id));
  return {this, found->second};
}

}  // namespace kobalune
