#pragma once

#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_controller.h"
#include "game/scene/field.h"
#include "game/ui/ui.h"
#include "support/place.h"

// The steps of buying, storing and placing things, each done by real taps.

namespace kobalune {

// Free ground left of the first wagon.
inline constexpr Vec2 kOpenGround{-0.66F, -0.72F};

// The shop and both storages are open, and no mission is left to interrupt.
inline StoredValues ShopperSave(int coins) {
  using enum MissionCategory;
  StoredValues save = TutorialDoneSave();
  for (const MissionCategory category : {Furniture, Clothes, Customers, Earnings}) {
    for (int item = 0; item < MissionData::ItemMax[category]; ++item) {
      save[fmt::format("MISSION_ACHIEVEMENT_{}_{}", ToInt(category), item)] = 1;
    }
  }
  save["REVIEW"] = 1;
  save["COIN"] = coins;
  return save;
}

// The shop has just drawn its offers, and all four of its first floor are the same piece.
inline void OfferOnly(StoredValues& save, FurnitureType type, int id) {
  save["SHOP_REPLACE_TIME"] = "639028584000000000";  // the start of the tests' clock
  for (int slot = 0; slot < 4; ++slot) {
    save[fmt::format("SHOP_PRODUCT_TYPE_0_{}", slot)] = ToInt(type);
    save[fmt::format("SHOP_PRODUCT_ID_0_{}", slot)] = id;
  }
}

inline std::string StockKey(FurnitureType type, int id) {
  return fmt::format("FURNITURE_STOCK_UNIT_COUNT_{}_{}", ToInt(type), id);
}

// Taps a button and waits for the frames and bars that it moves.
inline void Press(Player& player, std::string_view button, std::string_view path = {}) {
  player.TapButton(button, path);
  player.Wait(1);
}

// Opens the furniture browser on a tab.
inline void Browse(Player& player, FurnitureType type) {
  if (!UI::IsOpenField(FieldType::Makeover)) {
    if (!UI::IsOpenField(FieldType::Furniture)) Press(player, "ButtonFurniture");
    Press(player, "FurnitureArrow");
  }
  Press(player, "TabFurniture", fmt::format("tab_{}", ToInt(type)));
}

// Pulls the browser's list up by about a row.
inline void ScrollDown(Player& player) {
  const Vec2 middle = player.window_size / 2;
  player.Drag(middle + Vec2(0, 150), middle);
  player.Wait(0.2);
}

// Scrolls to the piece in the browser and selects it.
inline void Choose(Player& player, FurnitureType type, int id) {
  Browse(player, type);
  const std::string path = fmt::format("/{}_{}/touch", EnumName(type), id);
  const auto in_view = [&] {
    const std::optional<Touchable> found = player.FindPath(path);
    return found && found->path.find("scroller") != std::string::npos;
  };
  for (int pull = 0; pull < 20 && !in_view(); ++pull) ScrollDown(player);
  player.TapPath(path);
}

inline Ref<Furniture> HeldPiece() { return FurnitureController::instance->Held(); }

// Drags the held piece until its footprint is on the point.
inline void DragHeldTo(Player& player, Vec2 point) {
  const Vec2 grip = player.PointOn(HeldPiece()->Owner());
  const Vec2 pull = grip - Vec2(0, 12);
  player.Down(grip);
  for (int frame = 0; frame < 4; ++frame) player.Move(pull);
  const Vec2 way = PixelOf(point + Vec2(0, Furniture::kLift)) - PixelOf(HeldPiece()->Owner()->position);
  for (int frame = 0; frame < 3; ++frame) player.Move(pull + way);
  player.Up();
}

// The placed piece of that item, if there is one.
inline Ref<Furniture> Placed(FurnitureType type, int id) {
  for (const Ref<Furniture>& piece : Manager::instance->Owner()->Gather<Furniture>()) {
    if (piece->type == type && piece->id == id && piece->unique_id != -1) return piece;
  }
  return {};
}

}  // namespace kobalune
