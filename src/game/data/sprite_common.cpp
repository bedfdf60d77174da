/*
 * Ties the shared sprite fields to their names in the content and answers the requests that need
 * more than a plain array lookup. The lookups read the catalogue through Get(). Crepe requests all
 * pass through one helper that replaces a missing picture with entry 0, while pictures of words
 * come from a string key and a language folder and use no field.
 */
#include "game/data/sprite_common.h"

#include <fmt/format.h>

#include "engine/art/strings.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "game/data/converter.h"

namespace kobalune {
namespace {

// The arrays passed in may be keyed by another enumeration than FoodType, as crepes and
// item_crepes are, so the index is checked before use. The mode only changes the warning.
Sprite CrepeOrFirst(const auto& crepes, FoodType type, std::string_view mode = {}) {
  if (crepes.HasIndex(type)) return crepes[type];
  // A value without a name is logged as its number.
  const std::string name = EnumName(type).empty() ? std::to_string(ToInt(type)) : std::string(EnumName(type));
  Log::Warning(fmt::format("Crepe type Error: {}{}{}", name, mode.empty() ? "" : " mode=", mode));
  return crepes[0];
}

}  // namespace

KOBALUNE_COMPONENT(SpriteCommon);

void SpriteCommon::Declare(Fields& fields) {
  fields("slot", slot);
  fields("gauge_bar", gauge_bar);
  fields("rank_stars", rank_stars);
  fields("icon_furniture", icon_furniture);
  fields("furniture_required_icon", furniture_required_icon);
  fields("foods", foods);
  fields("foods_ui", foods_ui);
  fields("crepe_burnt", crepe_burnt);
  fields("drink_cup", drink_cup);
  fields("drink_contents", drink_contents);
  fields("drink_feels", drink_feels);
  fields("feels", feels);
  fields("harvestfishes", harvestfishes);
  fields("ui_wagon", ui_wagon);
  fields("area_icon", area_icon);
  fields("villa_icon", villa_icon);
  fields("stock_icon", stock_icon);
  fields("ui_star", ui_star);
  fields("icon_members", icon_members);
  fields("help", help);
  fields("mission_item_bg", mission_item_bg);
  fields("mission_check_mark", mission_check_mark);
  fields("crepes", crepes);
  fields("puzzle_panel", puzzle_panel);
  fields("puzzle_feel", puzzle_feel);
  fields("puzzle_timer", puzzle_timer);
  fields("dig_stamp", dig_stamp);
  fields("dig_panel", dig_panel);
  fields("title", title);
  fields("crepes_mini", crepes_mini);
  fields("item_crepes", item_crepes);
  fields("button_released", button_released);
  fields("button_pressed", button_pressed);
  fields("clothes_head_mask_down", clothes_head_mask_down);
  fields("clothes_head_mask_side", clothes_head_mask_side);
}

// An out-of-range style is turned away before it can index the arrays. Every state but Convex
// gives the pressed picture.
Sprite SpriteCommon::GetIconButton(ButtonState state, ButtonStyle style) {
  if (!ByStyle::HasIndex(style)) return {};
  return (state == ButtonState::Convex ? Get().button_released : Get().button_pressed)[style];
}

// Every direction but Down shares the side pictures; on_off must be 0 or 1, since it indexes an
// array of two.
Sprite SpriteCommon::GetClothesMask(Dir dir, int on_off) {
  return (dir == Dir::Down ? Get().clothes_head_mask_down : Get().clothes_head_mask_side)[on_off];
}

Sprite SpriteCommon::GetCrepe(FoodType type, CrepeMode mode) {
  if (mode == CrepeMode::Cooking) return CrepeOrFirst(Get().crepes, type, EnumName(mode));
  return CrepeOrFirst(Get().crepes_mini, type, EnumName(mode));
}

Sprite SpriteCommon::GetItemCrepe(FoodType type) { return CrepeOrFirst(Get().item_crepes, type); }

Sprite SpriteCommon::GetText(std::string_view key, Language lang) {
  return Strings::Picture(key, Converter::LangFolder(lang));
}

Sprite SpriteCommon::GetHelpText(Language lang, int page) { return GetText(fmt::format("help_page_{}", page), lang); }

// The key holds the enumerator's number, so category 2 reads mission_2, and renumbering the
// members would change which picture is found.
Sprite SpriteCommon::GetMissionCategoryText(Language lang, MissionCategory category) {
  return GetText(fmt::format("mission_{}", ToInt(category)), lang);
}

Sprite SpriteCommon::GetMissionItemText(Language lang, MissionCategory category, int item) {
  return GetText(fmt::format("mission_{}_{}", ToInt(category), item), lang);
}

}  // namespace kobalune
