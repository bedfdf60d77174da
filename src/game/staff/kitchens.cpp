/*
 * Keeps track of which dog holds which plate of a wagon. The whole record is `use_chara` in each
 * plate, the dog's id or -1 when free, and the lookups scan the plates for it. A cook claims a
 * plate through `TakeKitchen`, its errand is derived from the plate's index, and the
 * `RemoveKitchen` methods give plates back.
 */
#include "game/characters/character.h"
#include "game/kitchen/field_cooking.h"
#include "game/staff/parttime_manager.h"
#include "game/staff/roster.h"

namespace kobalune {

using roster::Wagon;

int ParttimeManager::GetUseKitchenID(int area, int worker_id) {
  for (int kitchen = 0; kitchen < StoreData::PLATE_MAX; ++kitchen) {
    if (Wagon(area).plates[kitchen].use_chara == worker_id) return kitchen;
  }
  return -1;
}

// Free plates carry -1, so searching for the holder -1 finds the lowest free one.
int ParttimeManager::GetFreeKitchenID(int area) { return GetUseKitchenID(area, -1); }

bool ParttimeManager::IsUsedKitchen(int area, int kitchen) { return Wagon(area).plates[kitchen].use_chara != -1; }

int ParttimeManager::TakeKitchen(int area, int worker_id) {
  const int held = GetUseKitchenID(area, worker_id);
  // A dog that already holds a plate keeps it, so a repeated call does not take a second one.
  const int kitchen = held != -1 ? held : GetFreeKitchenID(area);
  if (kitchen != -1) Data::instance->SetUseKitchen(area, kitchen, worker_id);
  return kitchen;
}

Purpose ParttimeManager::GetPurposeFromKitchenId(int kitchen) {
  constexpr Array<Purpose, StoreData::PLATE_MAX> kPlates = {Purpose::Plate_1, Purpose::Plate_2, Purpose::Plate_3};
  // The index check also catches the -1 of a dog without a kitchen, which gets `None`.
  return kPlates.HasIndex(kitchen) ? kPlates[kitchen] : Purpose::None;
}

Purpose ParttimeManager::GetPurposePlateFromWorkerID(int area, int worker_id) {
  return GetPurposeFromKitchenId(GetUseKitchenID(area, worker_id));
}

void ParttimeManager::RemoveKitchenParttimer(int area, int worker_id) {
  const Ref<Character> dog = roster::Figure(worker_id);
  for (PlateData& plate : Wagon(area).plates) {
    if (plate.use_chara == worker_id) plate.use_chara = -1;
  }
  if (!dog) return;
  if (const Ref<FieldCooking> kitchen = roster::KitchenOf(worker_id)) {
    kitchen->RemoveKitchen(dog);
  } else if (Manager::IsCurrent(area, worker_id) && !Target::IsHarvest(dog->GetPurpose())) {
    dog->SetPurpose(Purpose::None, -1, true);
  }
  dog->ReleaseItem(ItemType::CookingBeater);
}

void ParttimeManager::RemoveKitchenAllWorker(int area) {
  for (PlateData& plate : Wagon(area).plates) plate.use_chara = -1;
}

void ParttimeManager::ComparisonVisitAndKitchen() {
  for (StoreData& wagon : Data::instance->store_data) {
    for (PlateData& plate : wagon.plates) {
      if (!wagon.visit_parttimer.Contains(plate.use_chara)) plate.use_chara = -1;
    }
  }
}

}  // namespace kobalune
