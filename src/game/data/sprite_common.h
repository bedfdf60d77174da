/*
 * Hands out shared pictures through static getters, so callers need no object of their own. Most
 * getters index one array of the instance behind Get() with an enumerator or a number and leave it
 * to the caller to stay in range; the crepe and button getters check the index first. Declare
 * gives each array its name in the content. The GetText family goes through string keys instead of
 * arrays.
 */
#pragma once

#include "engine/art/sprite.h"
#include "game/characters/feels_type.h"
#include "game/data/area.h"
#include "game/data/catalogue.h"
#include "game/data/food_type.h"
#include "game/data/language.h"
#include "game/data/mission_category.h"
#include "game/furniture/furniture_type.h"
#include "game/kitchen/crepe_mode.h"
#include "game/minigames/panel_type.h"
#include "game/scene/button_state.h"
#include "game/scene/button_style.h"
#include "game/scene/dir.h"
#include "game/ui/stock_type.h"

namespace kobalune {

// The catalogue of the sprites that many screens share.
class SpriteCommon : public Catalogue<SpriteCommon> {
 public:
  static constexpr const char* kPath = "Prefab/Data/SpriteCommon";

  // Max marks the end here and in the next two enumerations; it is not a picture.
  enum class GaugeBar { Middle, Full, Max };
  enum class RankStars { Enabled, Disabled, Max };
  // The sprites that stand alone, named as in the content. Nothing looks up lable_drop and development_icon.
  enum class Slot { balloon, lock_icon, development_icon, treasure_box_open, lable_bonus, lable_drop, Max };

  void Declare(Fields& fields) override;

  static Sprite GetBalloon() { return Get().slot[Slot::balloon]; }
  static Sprite GetLockIcon() { return Get().slot[Slot::lock_icon]; }
  static Sprite GetTreasureBox(bool /*opened*/ = true) { return Get().slot[Slot::treasure_box_open]; }

  static Sprite GetGaugeBar(GaugeBar type) { return Get().gauge_bar[type]; }
  static Sprite GetFurnitureIcon(FurnitureType type) { return Get().icon_furniture[type]; }
  static Sprite GetRequiredFurniture(FurnitureType type) { return Get().furniture_required_icon[type]; }
  static Sprite GetFood(FoodType type) { return Get().foods[type]; }
  static Sprite GetFoodUI(FoodType type) { return Get().foods_ui[type]; }
  static Sprite GetCrepeBurnt(CrepeMode mode) { return Get().crepe_burnt[mode]; }
  static Sprite GetDrinkCup(DrinkType type) { return Get().drink_cup[type]; }
  static Sprite GetDrinkContents(DrinkType type) { return Get().drink_contents[type]; }
  static Sprite GetDrinkFeels(DrinkType type) { return Get().drink_feels[type]; }
  static Sprite GetFeel(FeelsType type) { return Get().feels[type]; }
  // The index runs from 0 to 2.
  static Sprite GetHarvestFish(int index) { return Get().harvestfishes[index]; }
  // The area comes as a plain number and is used directly as the index into an array keyed by
  // Area.
  static Sprite GetUIWagon(int area) { return Get().ui_wagon[area]; }
  static Sprite GetAreaIcon(int area) { return Get().area_icon[area]; }
  static Sprite GetVillaIcon(VillaType type) { return Get().villa_icon[type]; }
  static Sprite GetStockIcon(StockType type) { return Get().stock_icon[type]; }
  static Sprite GetUiLevelStar(int on_off) { return Get().ui_star[on_off]; }
  static Sprite GetMemberIcon(int on_off) { return Get().icon_members[on_off]; }
  // Pages count from 0 to 8, since the array holds nine.
  static Sprite GetHelp(int page) { return Get().help[page]; }
  // False picks entry 0 and true entry 1.
  static Sprite GetMissionItemBg(bool pickup) { return Get().mission_item_bg[pickup]; }
  static Sprite GetMissionCheckMark(int on_off) { return Get().mission_check_mark[on_off]; }
  // Reads the same array as GetCrepe does while cooking, so replacing a picture there changes
  // both.
  static Sprite GetPuzzleCrepe(PanelType type) { return Get().crepes[type]; }
  static Sprite GetPuzzlePanel(PanelType type) { return Get().puzzle_panel[type]; }
  static Sprite GetPuzzleFeel(PanelType type) { return Get().puzzle_feel[type]; }
  static Sprite GetPuzzleTimer(int on_off) { return Get().puzzle_timer[on_off]; }
  static Sprite GetDigStamp(int on_off) { return Get().dig_stamp[on_off]; }
  // The index runs from 0 to 4.
  static Sprite GetDigPanel(int index) { return Get().dig_panel[index]; }

  // The comparison gives 1 for Japanese and 0 for any other language, so the Japanese title must
  // be the second entry.
  static Sprite GetTitle(Language lang) { return Get().title[lang == Language::Ja]; }
  // None for a button without a style.
  static Sprite GetIconButton(ButtonState state, ButtonStyle style);
  static Sprite GetClothesMask(Dir dir, int on_off);
  // A topping without a picture gives a warning and the strawberry crepe.
  static Sprite GetCrepe(FoodType type, CrepeMode mode);
  // Falls back like GetCrepe, but its warning names no mode.
  static Sprite GetItemCrepe(FoodType type);

  // Pictures of words, made from the strings.
  static Sprite GetText(std::string_view key, Language lang);
  // The key is the same for every language; only the folder that GetText derives from lang can
  // differ.
  static Sprite GetLanguageText(Language lang) { return GetText("language_name", lang); }
  static Sprite GetOpeningText(Language lang) { return GetText("opening_text", lang); }
  // Page 2 reads the key help_page_2.
  static Sprite GetHelpText(Language lang, int page);
  static Sprite GetMissionCategoryText(Language lang, MissionCategory category);
  // Category 1 with item 4 reads the key mission_1_4.
  static Sprite GetMissionItemText(Language lang, MissionCategory category, int item);

 private:
  using ByArea = EnumArray<Area, Sprite>;
  using ByFood = EnumArray<FoodType, Sprite>;
  using ByDrink = EnumArray<DrinkType, Sprite>;
  using ByPanel = EnumArray<PanelType, Sprite>;
  using ByStyle = EnumArray<ButtonStyle, Sprite>;
  using ByFurniture = EnumArray<FurnitureType, Sprite>;
  using OffOn = Array<Sprite, 2>;

  // Each field from here on has a line in Declare under the same name; a new one needs its line
  // there too.
  EnumArray<Slot, Sprite> slot;
  EnumArray<GaugeBar, Sprite> gauge_bar;
  EnumArray<RankStars, Sprite> rank_stars;
  ByFurniture icon_furniture;
  ByFurniture furniture_required_icon;
  ByFood foods;
  ByFood foods_ui;
  // One picture for each crepe mode, whatever the topping.
  EnumArray<CrepeMode, Sprite> crepe_burnt;
  ByDrink drink_cup;
  ByDrink drink_contents;
  ByDrink drink_feels;
  EnumArray<FeelsType, Sprite> feels;
  Array<Sprite, 3> harvestfishes;
  ByArea ui_wagon;
  ByArea area_icon;
  EnumArray<VillaType, Sprite> villa_icon;
  EnumArray<StockType, Sprite> stock_icon;
  // Entry 0 is off and entry 1 is on.
  OffOn ui_star;
  OffOn icon_members;
  Array<Sprite, 9> help;
  OffOn mission_item_bg;
  OffOn mission_check_mark;
  // Keyed by PanelType, yet GetCrepe asks it with a FoodType, so the numbers of the two
  // enumerations have to agree on a topping.
  ByPanel crepes;
  ByPanel puzzle_panel;
  ByPanel puzzle_feel;
  OffOn puzzle_timer;
  OffOn dig_stamp;
  Array<Sprite, 5> dig_panel;
  Array<Sprite, 2> title;
  // Serves GetCrepe in every mode but Cooking.
  ByFood crepes_mini;
  ByPanel item_crepes;
  ByStyle button_released;
  ByStyle button_pressed;
  OffOn clothes_head_mask_down;
  OffOn clothes_head_mask_side;
};

}  // namespace kobalune
