#include <fmt/ranges.h>

#include <map>

#include "check/checks.h"
#include "game/data/material_data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/data/sprite_common.h"

namespace kobalune {
namespace {

void NoteEmptySlots(std::string_view catalogue) {
  const XmlNode root = ReadExpandedXml(fmt::format("templates/Data/{}.xml", catalogue));
  std::map<std::string, List<std::string_view>> empty_by_field;
  for (const XmlNode& slot : root.children.front().children) {
    if (slot.Require("value").empty()) empty_by_field[slot.name].push_back(slot.Get("at"));
  }
  for (const auto& [field, slots] : empty_by_field) {
    CheckRun::Note(fmt::format("{}: empty in {}: {}", catalogue, field, fmt::join(slots, " ")));
  }
}

void CheckCatalogues(CheckRun& /*run*/) {
  CheckRun::Try("templates", PrefabData::Init);
  CheckRun::Try("sprites", SpriteCommon::Init);
  CheckRun::Try("materials", MaterialData::Init);
  Price::Init();
  for (const char* catalogue : {"PrefabData", "SpriteCommon"}) NoteEmptySlots(catalogue);
}

const Check kCatalogues("catalogues", CheckCatalogues);

}  // namespace
}  // namespace kobalune
