/*
 * Prepares a data folder whose first wagon has a full furniture layout, and options that start a
 * game on it. A first game runs in a process of its own to place the furniture, so this process
 * has not yet run one when the measuring begins. Customers are added to the settings only
 * afterwards, for the game that is to be measured.
 */
#include "bench/busy_save.h"

#include "game/data/furniture_data.h"
#include "game/furniture/furniture.h"
#include "game/scene/territory.h"
#include "play/own_process.h"
#include "support/careers.h"

namespace kobalune {
namespace {

// Tries positions row by row in steps of 0.04 and stops at the first that is on allowed ground and
// overlaps nothing. On failure the piece is left at the last position tried, and the caller
// destroys it.
bool MoveToFreeGround(Ref<Furniture> piece) {
  constexpr float kStep = 0.04F;
  const Ref<Territory> ground = piece->territory;
  for (Vec2 pos(-0.8F, -1.3F); pos.y < 1; pos.y += kStep) {
    for (pos.x = -0.8F; pos.x < 0.8F; pos.x += kStep) {
      piece->Owner()->position = pos;
      if (ground->IsAvailable(piece, piece->GetCorner()) && !ground->OverlapFurniture(piece)) return true;
    }
  }
  return false;
}

// Fills the layout with small pieces of every kind.
void Furnish() {
  const Ref<Manager> place = Manager::instance;
  const int outside = place->GetTerritory(TerritoryType::Outside)->id;
  // One piece of each type is tried per rank before the next rank begins, which keeps the kinds
  // mixed. The loop normally ends when registration refuses a piece because the layout is full.
  for (int rank = 0;; ++rank) {
    for (const FurnitureType type : EnumValues<FurnitureType>()) {
      const auto pieces = FurnitureData::GetDimensionsList(type);
      if (!pieces.HasIndex(rank)) continue;
      const int id = pieces[rank].id;
      const Ref<Furniture> piece =
          Furniture::Create(place, type, id, FurnitureData::GetPartsData(type, id).ui_dir, {}, outside);
      if (!MoveToFreeGround(piece)) {
        piece->Destroy();
      } else if (!Data::instance->RegisterFurnitureLayoutData(piece)) {
        return;
      }
    }
    if (rank > std::ranges::max(kFurnitureMax)) throw Fault("there is no room for a full layout");
  }
}

// Nobody but the main dog works there, and so no flyers bring customers.
void SendStaffAway(StoredValues& save, int area) {
  // The closing underscore keeps area 1 from also matching the keys of area 10.
  const std::string staff = fmt::format("WAGON_PARTTIMER_{}_", area);
  for (auto entry = save.lower_bound(staff); entry != save.end() && entry->first.starts_with(staff);) {
    const int64_t id = std::get<int64_t>(entry->second);
    for (const char* key : {"WORKER_PLACE_{}", "WORKER_LEVEL_{}", "WORKER_ORDER_{}"})
      save.erase(fmt::format(fmt::runtime(key), id));
    entry = save.erase(entry);
  }
}

}  // namespace

BusySave::BusySave(FirstWagon first) {
  options.data_dir = folder.path;
  options.clock = "2026-01-01T10:17:00";
  options.settings = FinishedSave();
  if (first == FirstWagon::MainDogAlone) SendStaffAway(options.settings, 0);
  options.settings["RUNNING_TIME"] = 100'000;
  for (int area = 0; area < Area::MAX; ++area) options.settings[fmt::format("WAGON_FIRST_APPEARANCE_{}", area)] = 0;
  const auto furnish = [this] {
    Player player(options);
    if (!WaitForWagon(player)) return false;
    Furnish();
    return true;
  };
  if (!RunInOwnProcess(furnish)) throw Fault("the busy save cannot be made");

  // The furnished save now lies in the data folder, so the settings start over and hold only what
  // is added to it.
  options.settings.clear();
  if (first == FirstWagon::MainDogAlone) return;
  for (int counter = 0; counter < StoreData::ORDER_MAX; ++counter) PutAtCounter(options.settings, counter);
  PutInQueue(options.settings, StoreData::WAITING_MAX);
}

}  // namespace kobalune
