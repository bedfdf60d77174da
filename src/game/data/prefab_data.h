/*
 * Gives the game its templates through static getters, so that callers need neither the catalogue
 * object nor its tables. Each getter goes through Get() and indexes one private table: single
 * templates sit in `slot`, while families have tables keyed by an enum, an area or a count.
 * Declare() connects the tables with the content, and the getters only read them. The getters pass
 * their key on unchecked, so a caller has to give a real member, not None or Max.
 */
#pragma once

#include "game/characters/body_part.h"
#include "game/characters/clothes_type.h"
#include "game/data/area.h"
#include "game/data/catalogue.h"
#include "game/data/villa_data.h"
#include "game/kitchen/crepe_mode.h"
#include "game/scene/field_type.h"
#include "game/scene/gauge_style.h"
#include "game/ui/bottom_type.h"
#include "game/ui/setting_detail_type.h"

namespace kobalune {

// The catalogue of the templates that the game instantiates while it runs.
class PrefabData : public Catalogue<PrefabData> {
 public:
  static constexpr const char* kPath = "Prefab/Data/PrefabData";

  // The templates that stand alone, named as in the content. Nothing looks up share_worker, exp, text_over and
  // ui_villa.
  // clang-format off
  enum class Slot {
    // The order ties each name to its place in `slot`, and Max ends the range, so a new name goes
    // before it. The two shop roots have no getters of their own: GetShopClothesRoot() picks
    // between them.
    share_worker, character, gauge_outline, exp, ui_bottom_harvest, food, fridge, plus, busy, trash, text_over,
    field_furniture_storage, field_furniture_reserved, field_clothes_window, field_clothes_room, select, current_mark,
    effect_harvest, scroll_clothes_contents, scroll_furniture_contents, price_card, field_sales,
    lock_icon, ui_wagon, ui_villa, delivery_accept, character_area, character_popup, speech, ui_camera, pin, feels,
    gift_crepe, gift_drink, ui_stats, ui_mission, ui_mission_pickup, new_mark, ui_help_button, shop_clothes_root,
    shop_clothes_head_root, Max
  };
  // clang-format on

  void Declare(Fields& declare) override;

  // The getters return the template itself; making an instance of it is left to the caller.
  static Template GetCharacter() { return Get().slot[Slot::character]; }
  static Template GetGaugeOutline() { return Get().slot[Slot::gauge_outline]; }
  static Template GetUIBottomHarvest() { return Get().slot[Slot::ui_bottom_harvest]; }
  static Template GetFood() { return Get().slot[Slot::food]; }
  static Template GetFridge() { return Get().slot[Slot::fridge]; }
  static Template GetPlus() { return Get().slot[Slot::plus]; }
  static Template GetBusy() { return Get().slot[Slot::busy]; }
  static Template GetTrash() { return Get().slot[Slot::trash]; }
  static Template GetFieldFurnitureStorage() { return Get().slot[Slot::field_furniture_storage]; }
  static Template GetFieldFurnitureReserved() { return Get().slot[Slot::field_furniture_reserved]; }
  static Template GetFieldClothesWindow() { return Get().slot[Slot::field_clothes_window]; }
  static Template GetFieldClothesRoom() { return Get().slot[Slot::field_clothes_room]; }
  static Template GetSelect() { return Get().slot[Slot::select]; }
  static Template GetCurrentMark() { return Get().slot[Slot::current_mark]; }
  static Template GetEffectHarvest() { return Get().slot[Slot::effect_harvest]; }
  static Template GetScrollClothesContents() { return Get().slot[Slot::scroll_clothes_contents]; }
  static Template GetScrollFurnitureContents() { return Get().slot[Slot::scroll_furniture_contents]; }
  static Template GetPriceCard() { return Get().slot[Slot::price_card]; }
  static Template GetSales() { return Get().slot[Slot::field_sales]; }
  static Template GetLockIcon() { return Get().slot[Slot::lock_icon]; }
  static Template GetUIWagon() { return Get().slot[Slot::ui_wagon]; }
  static Template GetDeliveryAccept() { return Get().slot[Slot::delivery_accept]; }
  static Template GetCharacterArea() { return Get().slot[Slot::character_area]; }
  static Template GetCharacterPopup() { return Get().slot[Slot::character_popup]; }
  static Template GetSpeech() { return Get().slot[Slot::speech]; }
  static Template GetUICamera() { return Get().slot[Slot::ui_camera]; }
  static Template GetPin() { return Get().slot[Slot::pin]; }
  static Template GetFeel() { return Get().slot[Slot::feels]; }
  static Template GetGiftCrepe() { return Get().slot[Slot::gift_crepe]; }
  static Template GetGiftDrink() { return Get().slot[Slot::gift_drink]; }
  static Template UIStats() { return Get().slot[Slot::ui_stats]; }
  static Template UIMission() { return Get().slot[Slot::ui_mission]; }
  static Template UIMissionPickup() { return Get().slot[Slot::ui_mission_pickup]; }
  static Template GetNewMark() { return Get().slot[Slot::new_mark]; }
  static Template GetUIHelpButton() { return Get().slot[Slot::ui_help_button]; }

  static Template GetShopClothesRoot(ClothesType type) {
    // Head wear has a root of its own, and each other type falls through to the shared one.
    return Get().slot[type == ClothesType::Head ? Slot::shop_clothes_head_root : Slot::shop_clothes_root];
  }
  static Template GetUIBottomContents(BottomType type) { return Get().ui_bottom_contents[type]; }
  static Template GetField(FieldType type) { return Get().fields[type]; }
  // `area` is a plain number used directly as the index, so it counts from 0. The -1 that
  // Price::BuyNextArea() takes for the villa has no entry here.
  static Template GetFieldFlyer(int area) { return Get().field_flyers[area]; }
  static Template GetFieldCooking(int area) { return Get().field_cookings[area]; }
  static Template GetCrepeSteam(CrepeMode mode) { return Get().crepe_steam[mode]; }
  static Template GetGauge(GaugeStyle style) { return Get().gauge[style]; }
  static Template GetSettingDetail(SettingDetailType type) { return Get().setting_details[type]; }
  // The two overloads differ only in the enum of the part, which decides the table: Floor is 0 for
  // the wagon and for the villa, yet each is looked up among its own buttons.
  static Template GetPaletteButton(WagonColorParts part) { return Get().palette_button[part]; }
  static Template GetPaletteButton(VillaColorParts part) { return Get().palette_button_villa[part]; }
  // Takes the number of conditions, not an index: 1 reads entry 0 and 2 reads entry 1. With two
  // entries in the table, 0 or 3 would fall outside it.
  static Template UIMissionCondition(int conditions) { return Get().ui_mission_condition[conditions - 1]; }
  // None for a part of the body itself.
  static Template GetClothes(BodyPart part) { return Get().clothes[part]; }
  // Uses the same key as GetClothes() but a separate table, so a garment can have one template on
  // a figure and another on a mannequin.
  static Template GetMannequinClothes(BodyPart part) { return Get().mannequin_clothes[part]; }

 private:
  using ByArea = EnumArray<Area, Template>;

  EnumArray<Slot, Template> slot;
  EnumArray<BottomType, Template> ui_bottom_contents;
  EnumArray<FieldType, Template> fields;
  ByArea field_flyers;
  ByArea field_cookings;
  EnumArray<CrepeMode, Template> crepe_steam;
  EnumArray<GaugeStyle, Template> gauge;
  EnumArray<SettingDetailType, Template> setting_details;
  // Kept apart from the villa's buttons because the values of the two enums overlap, so a single
  // table indexed by part could not hold both.
  EnumArray<WagonColorParts, Template> palette_button;
  EnumArray<VillaColorParts, Template> palette_button_villa;
  // A plain array, since its key is a count: the first entry is for one condition, the second for
  // two.
  Array<Template, 2> ui_mission_condition;
  // Sized for every BodyPart, so a part can be looked up without first asking whether it is a
  // garment.
  EnumArray<BodyPart, Template> clothes;
  EnumArray<BodyPart, Template> mannequin_clothes;
};

}  // namespace kobalune
