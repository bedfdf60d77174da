/*
 * Keeps one Entry for each template path and hands out Templates that point to it. Find checks
 * that the file exists but does not read it; Loaded reads the blueprint at first use and keeps it
 * for later copies. Instantiate and BuildDormant both build through Assembly, and differ in
 * whether Awaken runs.
 */
#include "engine/content/template.h"

#include <fmt/core.h>

#include "engine/art/sprite.h"
#include "engine/content/assembly.h"
#include "engine/content/assets.h"
#include "engine/core/text.h"

namespace kobalune {
namespace {

// Looking a sprite up reads its sheet.
void ReadSheetsOf(const Blueprint& blueprint) {
  for (const XmlNode& component : blueprint.components) {
    // Any attribute may name a sprite, so each value is tried and the answer dropped.
    for (const XmlAttribute& attribute : component.attributes) static_cast<void>(Sprite::Exists(attribute.value));
  }
  for (const Blueprint& child : blueprint.children) ReadSheetsOf(child);
}

}  // namespace

struct Template::Entry {
  std::string path;
  // Read when first needed.
  std::optional<Blueprint> blueprint;
};

Template Template::Find(std::string_view path) {
  // Templates hold pointers into this map and compare by them, so an entry must neither move nor
  // be removed while the program runs.
  static NameMap<Entry> entries;
  Template found;
  if (path.empty()) return found;
  auto at = entries.find(path);
  if (at == entries.end()) {
    if (!Exists(path)) throw ContentError(fmt::format("there is no template \"{}\"", path));
    at = entries.emplace(path, Entry{std::string(path), {}}).first;
  }
  found.entry = &at->second;
  return found;
}

bool Template::Exists(std::string_view path) { return Assets::Exists(Blueprint::FileOf(path)); }

List<Template> Template::All() {
  List<Template> all;
  for (const std::string& name : Assets::Names("templates", ".xml")) {
    if (name.find("/_") == std::string::npos) all.push_back(Find("Prefab/" + name));
  }
  return all;
}

Template::Entry& Template::Loaded() const {
  if (entry == nullptr) throw Fault("used an empty template slot");
  // If reading throws, the blueprint stays unset and the next use tries again.
  if (!entry->blueprint) entry->blueprint = Blueprint::OfTemplate(entry->path);
  return *entry;
}

const std::string& Template::Path() const {
  // Static, so that the returned reference stays valid for an empty template.
  static const std::string none;
  return entry != nullptr ? entry->path : none;
}

const std::string& Template::Name() const { return Loaded().blueprint->name; }

Ref<Object> Template::Instantiate(Ref<Object> parent) const {
  const Assembly assembly(*Loaded().blueprint, parent);
  // The tree is complete and its fields are filled by now, so creation callbacks can use the other
  // objects of the copy.
  assembly.Awaken();
  return assembly.Root();
}

// The objects outlive the temporary Assembly, which holds references to them and does not destroy
// them when it goes.
Ref<Object> Template::BuildDormant() const { return Assembly(*Loaded().blueprint, nullptr).Root(); }

void Template::ReadAhead() const { ReadSheetsOf(*Loaded().blueprint); }

}  // namespace kobalune
