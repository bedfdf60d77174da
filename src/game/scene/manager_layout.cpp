/*
 * Places furniture in a scene, paints the wagon and stages the arrival show. Pieces that belong to
 * the place are found by name below the manager and bound through SetFurniture, whereas the
 * player's own pieces are created from saved slots and then stacked. The two arrival shows block
 * touches and put out the lamps, and the one for the wagon also hides furniture and dogs. They
 * rely on the territories, on main_dog and on tm being set already.
 */
#include "game/scene/manager.h"

#include <fmt/format.h>
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/scene/sound.h"
#include "game/scene/territory_wagon.h"
#include "game/scene/touch_manager.h"

namespace kobalune {
namespace {

constexpr int kFountainFlowers = 14;
constexpr int kSpaPoints = 3;
constexpr int kSpaChairs = 4;
constexpr int kSpaSteamBases = 2;

// The parts of the wagon that this scene has.
List<Ref<TerritoryWagon>> WagonParts(const Manager& m) {
  // A territory that is absent or is no TerritoryWagon is left out, so callers can loop without
  // checks and do nothing in a scene without a wagon.
  List<Ref<TerritoryWagon>> parts;
  for (const TerritoryType type : {TerritoryType::Wagon, TerritoryType::WagonWindow, TerritoryType::WagonUpper}) {
    if (const auto part = m.GetTerritory(type).As<TerritoryWagon>()) parts.push_back(part);
  }
  return parts;
}

// Puts a piece back on the one that it stood on, if that is in the same territory and still has room for it.
void Restack(Ref<Furniture> piece) {
  for (const Ref<Furniture>& base : piece->territory->furnitures) {
    if (base->unique_id != piece->reference_unique_id) continue;
    // Without a fitting spot the piece stays where its saved position put it. The search ends at
    // the matching base either way, as ids are taken to be unique.
    if (const auto spot = piece->GetFitInSpot(base)) piece->PutSpot(spot);
    return;
  }
}

}  // namespace

// The piece is initialised again with the type and id it already carries, which ties it to this
// manager. The two enabled flags are applied after the regions and the territory have been set.
void Manager::SetFurniture(Ref<Furniture> furniture, bool spot_enabled, bool region_enabled, Ref<Territory> territory,
                           bool init_spots) {
  furniture->Init(this, furniture->type, furniture->id);
  furniture->SetSortList();
  furniture->SetRegion(init_spots);
  furniture->SetTerritory(territory);
  furniture->SetRoute();
  furniture->SetSpotEnabled(spot_enabled);
  furniture->SetRegionEnabled(region_enabled);
  furniture->SetTouchCollider();
}

// Fixed pieces have their spots initialised but switched off, and their regions on. The name must
// match a Furniture below the manager.
void Manager::SetFixedPiece(std::string_view name, TerritoryType where) {
  SetFurniture(Owner()->Get<Furniture>(name), false, true, GetTerritory(where), true);
}

// Areas other than the town and the spa have no fixed pieces. The numbering follows the object
// names: flower beds run from FlowerBed_1 to FlowerBed_14, spa points from Spa_0 to Spa_2.
void Manager::SetFixedFurniture() {
  if (area == Area::TOWN) {
    SetFixedPiece("Fountain", TerritoryType::Outside);
    for (int n = 1; n <= kFountainFlowers; ++n) SetFixedPiece(fmt::format("FlowerBed_{}", n), TerritoryType::Outside);
  } else if (area == Area::SPA) {
    for (int n = 0; n < kSpaPoints; ++n) SetFixedPiece(fmt::format("Spa_{}", n), TerritoryType::ShopSpa);
    // Chairs are bound only once the bath is released; until then its steam and water are hidden.
    data->onsen_release == 1 ? setSpaPoint() : SetSpaClose();
  }
}

void Manager::setSpaPoint() {
  for (int n = 0; n < kSpaChairs; ++n) SetFixedPiece(fmt::format("SpaChair_{}", n), TerritoryType::Spa);
}

void Manager::SetSpaClose() {
  const auto hide = [this](const std::string& path) { Owner()->Child(path)->SetActive(false); };
  for (int n = 1; n <= kSpaSteams; ++n) hide(fmt::format("Fence/Bg/steam_{}", n));
  for (int n = 1; n <= kSpaSteamBases; ++n) hide(fmt::format("OnsenSteam/Bg/steam_base_{}", n));
  GetTerritory(TerritoryType::Terrace)->Owner()->Child("Bg/onsen_bg/water")->SetActive(false);
}

// Works in two passes, because a piece may be saved in an earlier slot than its base. If slot 2
// holds a piece that refers to the base in slot 7, the base does not exist yet when slot 2 is
// read.
void Manager::RestoreLayout() {
  List<Ref<Furniture>> stacked;
  for (int slot = 0; slot < LayoutFurnitureData::FurnitureMax; ++slot) {
    const LayoutInfo* saved =
        scene_type == SceneType::Store ? data->GetFurnitureLayoutData(area, slot) : data->GetFurnitureLayoutData(slot);
    // An empty slot has no record.
    if (saved == nullptr) continue;
    // One bad record must not cost the player the whole scene.
    Guarded(
        [&] {
          const Ref<Furniture> piece =
              Furniture::Create(this, saved->type, saved->id, saved->dir, saved->pos, saved->territory_id,
                                saved->unique_id, saved->reference_unique_id, false);
          // A reference of -1 means that the piece stands on no other. A piece whose creation
          // fails never gets this far, so it is not restacked.
          if (saved->reference_unique_id != -1) stacked.push_back(piece);
        },
        [slot] { return fmt::format("furniture slot {}", slot); });
  }
  for (const Ref<Furniture>& piece : stacked) Restack(piece);
}

// A later bed or shower replaces the one remembered before; other types are ignored.
void Manager::SetRequiredFurniture(Ref<Furniture> furniture) {
  if (furniture->type == FurnitureType::Bed) required_bed = furniture;
  if (furniture->type == FurnitureType::Shower) required_shower = furniture;
}

Ref<Furniture> Manager::RequiredFurniture(FurnitureType type) const {
  if (type == FurnitureType::Bed) return required_bed;
  return type == FurnitureType::Shower ? required_shower : nullptr;
}

// The number is cast unchecked, so it must be a value of WagonColorParts. Every wagon part present
// gets the colour, which keeps body, window and upper part alike.
void Manager::ChangeColor(int parts, Color color) {
  for (const Ref<TerritoryWagon>& part : WagonParts(*this)) part->SetColor(static_cast<WagonColorParts>(parts), color);
}

// Nothing is undone here: furniture, dogs, lamps and touches stay off until the show is ended
// elsewhere. IsWagonAppearance reports the show by the state of the wagon territory.
void Manager::AppearanceWagon() {
  SetVisibilityFurniture(false);
  SetLampsEnabled(false);
  tm->SetMode(TouchManager::Ignore);
  for (const Ref<TerritoryWagon>& part : WagonParts(*this)) part->SetFirstAppearance();
}

// The key frames of the clip carry this show on and end it.
void Manager::AppearanceWagonSpa() {
  GetTerritory(TerritoryType::Outside)->Owner()->Child("Bg/store_roof")->SetActive(true);
  tm->SetMode(TouchManager::Ignore);
  GetTerritory(TerritoryType::ShopSpa)->Owner()->Get<ClipPlayer>()->Play("WagonSpa");
  Sound::PlaySe(SeType::Engine);
  SetLampsEnabled(false);
}

// Covers the default territory only and passes over pieces of type None. Customers are not
// touched. main_dog is used unchecked, so the dogs must have been restored first.
void Manager::SetVisibilityFurniture(bool visibility) {
  for (const Ref<Furniture>& piece : GetDefaultTerritory()->furnitures) {
    if (piece->type != FurnitureType::None) piece->SetVisibility(visibility);
  }
  main_dog->SetEnabled(visibility);
  for (const Ref<Character>& dog : dogs) dog->SetEnabled(visibility);
}

void Manager::SetLampsEnabled(bool on) {
  for (const Ref<Territory>& territory : territories) territory->SetEnabledLightObject(on);
}

// The spa is excluded because its show is a clip and does not run through the state of a
// TerritoryWagon. A scene without a wagon territory also gives false.
bool Manager::IsWagonAppearance() {
  if (!instance || instance->scene_type != SceneType::Store || instance->area == Area::SPA) return false;
  const auto wagon = instance->GetTerritory(TerritoryType::Wagon).As<TerritoryWagon>();
  return wagon && wagon->state != TerritoryWagon::State::Running;
}

}  // namespace kobalune
