#include <fmt/ranges.h>

#include "check/checks.h"
#include "game/characters/character.h"
#include "game/characters/clothes_type.h"
#include "game/data/material_data.h"
#include "game/data/prefab_data.h"
#include "game/data/price.h"
#include "game/data/sprite_character.h"
#include "game/data/sprite_clothes.h"
#include "game/data/sprite_common.h"

namespace kobalune {
namespace {

struct Slot {
  std::string_view catalogue;
  std::string table;
  std::string at;
  bool operator==(const Slot&) const = default;
};

// The slots that no code looks up. They may stay empty; any other slot that is empty is a mistake.
const Slot kUnread[] = {
    {"PrefabData", "slot", "share_worker"}, {"PrefabData", "slot", "exp"},
    {"PrefabData", "slot", "text_over"},    {"PrefabData", "slot", "ui_villa"},
    {"SpriteCommon", "slot", "lable_drop"}, {"SpriteCommon", "slot", "development_icon"},
};

std::string_view Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(" \n\t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \n\t") - start + 1);
}

// The members of a catalogue's `Slot`.
template <class Slots>
List<std::string> NamesOf() {
  List<std::string> names;
  for (const Slots slot : EnumValues<Slots>()) names.emplace_back(EnumName(slot));
  return names;
}

// The slots of a catalogue that its content leaves empty: items of a list attribute, elements with an `at`, and
// members of its `Slot` that it does not list.
List<Slot> EmptySlots(std::string_view catalogue, const List<std::string>& slot_names) {
  const XmlNode root = ReadExpandedXml(fmt::format("templates/Data/{}.xml", catalogue));
  const XmlNode& table = root.children.front();
  List<Slot> empty;
  for (const XmlAttribute& list : table.attributes) {
    std::string_view items = list.value;
    for (int index = 0;; ++index) {
      const size_t comma = items.find(',');
      if (Trimmed(items.substr(0, comma)).empty())
        empty.push_back({catalogue, std::string(list.name), std::to_string(index)});
      if (comma == std::string_view::npos) break;
      items.remove_prefix(comma + 1);
    }
  }
  for (const XmlNode& slot : table.children) {
    if (Trimmed(slot.Require("value")).empty())
      empty.push_back({catalogue, std::string(slot.name), std::string(slot.Get("at"))});
  }
  for (const std::string& name : slot_names) {
    const auto lists = [&name](const XmlNode& slot) { return slot.name == "slot" && slot.Get("at") == name; };
    if (std::ranges::none_of(table.children, lists)) empty.push_back({catalogue, "slot", name});
  }
  return empty;
}

// Every hat, top and pajama set that a dog can wear has its drawing, and every dog that can be hired its figure.
void CheckWardrobeAndCast() {
  const auto require = [](bool drawn, std::string_view table, std::string_view what, int id) {
    if (!drawn) CheckRun::Fail(fmt::format("{}: {} {} has no drawing, and the game reads it", table, what, id));
  };
  using enum ClothesType;
  for (int id = 0; id < kClothesMax[Head]; ++id)
    require(bool(SpriteClothes::Head(id, Dir::Down)), "clothes", "hat", id);
  for (int id = 0; id < kClothesMax[Tops]; ++id)
    require(bool(SpriteClothes::Tops(id, Dir::Down)), "clothes", "top", id);
  for (int id = 0; id < SpriteClothes::PajamasMax; ++id) {
    const bool drawn =
        SpriteClothes::Head(id, Dir::Down, Pose::Sleep_1) && SpriteClothes::Tops(id, Dir::Down, Pose::Sleep_1);
    require(drawn, "clothes", "pajama set", id);
  }
  for (int id = SpriteCharacter::Count(CharacterType::Dog); id < Character::DOG_MAX; ++id)
    require(false, "figures", "dog", id);
}

void CheckCatalogues(CheckRun& /*run*/) {
  CheckRun::Try("templates", PrefabData::Init);
  CheckRun::Try("sprites", SpriteCommon::Init);
  CheckRun::Try("materials", MaterialData::Init);
  Price::Init();
  CheckRun::Try("wardrobe and cast", CheckWardrobeAndCast);
  const std::pair<const char*, List<std::string>> catalogues[] = {{"PrefabData", NamesOf<PrefabData::Slot>()},
                                                                  {"SpriteCommon", NamesOf<SpriteCommon::Slot>()},
                                                                  {"MaterialData", {}}};
  for (const auto& [catalogue, slot_names] : catalogues) {
    for (const Slot& slot : EmptySlots(catalogue, slot_names)) {
      if (std::ranges::find(kUnread, slot) != std::end(kUnread)) continue;
      CheckRun::Fail(fmt::format("{}: {} {} is empty, and the game reads it", slot.catalogue, slot.table, slot.at));
    }
  }
}

const Check kCatalogues("catalogues", CheckCatalogues);

}  // namespace
}  // namespace kobalune
