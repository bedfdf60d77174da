/*
 * Loads the villa's state from its saved entries and writes changes back under the same keys.
 * LoadVilla rebuilds villa_data from scratch; the setters pass the field in memory together with
 * its new value to the matching Stored entry. The visitor list works differently: it is changed in
 * memory first and then saved whole.
 */
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

void SortAndWriteVisitors(List<int>& visitors) {
  std::sort(visitors.begin(), visitors.end());
  for (int slot = 0; slot < VillaData::CHARACTER_MAX; ++slot) {
    // Slots past the end of the list get -1, so an id that has left it does not linger in the
    // save. The ids 7 and 2 are stored as 2, 7, -1 and so on.
    Stored(VILLA_VISIT, slot).Write(visitors.HasIndex(slot) ? visitors[slot] : -1);
  }
}

}  // namespace

void Data::LoadVilla() {
  // Visitors are appended below, so a second load without this reset would list them twice.
  villa_data = VillaData();
  villa_data.reg = Stored(VILLA_REG).Int(NO);
  villa_data.unlock_space =
      static_cast<VillaData::UnlockSpace>(Stored(VILLA_UNLOCK_SPACE).Between(0, VillaData::Space_pool, 0));
  for (int stage = 0; stage < VillaData::MAX; ++stage)
    villa_data.unlock_bone[stage] = Stored(VILLA_UNLOCK_BONE, stage).Int(0);
  for (int slot = 0; slot < VillaData::CHARACTER_MAX; ++slot) {
    const int id = Stored(VILLA_VISIT, slot).IndexBelow(WORKER_MAX);
    if (id != -1) villa_data.visit_list.push_back(id);
  }
  for (const VillaColorParts part : EnumValues<VillaColorParts>())
    villa_data.color[part] = Stored(VILLA_COLOR_R, part).Paint({});
}

void Data::OpenVilla() { Stored(VILLA_REG).Put(villa_data.reg, YES); }

void Data::SetVillaUnlockStage() {
  const auto next = static_cast<VillaData::UnlockSpace>(villa_data.unlock_space + 1);
  // Once Space_pool is reached, min keeps the value there.
  Stored(VILLA_UNLOCK_SPACE).Put(villa_data.unlock_space, std::min(next, VillaData::Space_pool));
}

void Data::SetVillaStockBone(int stage) { Stored(VILLA_UNLOCK_BONE, stage).Add(villa_data.unlock_bone[stage], 1); }

void Data::AddVillaVisitList(int id) {
  villa_data.visit_list.push_back(id);
  SortAndWriteVisitors(villa_data.visit_list);
}

void Data::RemoveVillaVisitList(int id) {
  villa_data.visit_list.Remove(id);
  SortAndWriteVisitors(villa_data.visit_list);
}

void Data::ClearVillaVisitList() {
  villa_data.visit_list.clear();
  SortAndWriteVisitors(villa_data.visit_list);
}

void Data::SetVillaColor(const List<Color>& colors) {
  for (const VillaColorParts part : EnumValues<VillaColorParts>())
    Stored(VILLA_COLOR_R, part).Put(villa_data.color[part], colors[part]);
}

}  // namespace kobalune
