#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

// The tutorial's last mission; nothing can be bought before it.
bool HasShopped(const Data& data) { return data.MissionAchievement(MissionCategory::Lifework, 2) != Data::NO; }

int FurnitureOwned(const Data& data) {
  int count = data.furniture_stock.total_count + data.furniture_stock.delivery_list.Count();
  for (int area = 0; area < Area::MAX; ++area) {
    if (data.store_data[area].reg != Data::ON) continue;
    for (const LayoutInfo& slot : data.layout_furniture_data.areas[area].info)
      count += slot.type != FurnitureType::None ? 1 : 0;
    count -= LayoutFurnitureData::DefaultLayout(Place::WORK_AREA, area).Count();
  }
  return count;
}

int ClothesOwned(const Data& data) {
  int count = data.clothes_stock.total_count + data.clothes_stock.delivery_list.Count();
  for (const WorkerData& dog : data.worker) {
    for (const ClothesType type : EnumValues<ClothesType>()) count += dog.clothes.GetValue(type) != -1 ? 1 : 0;
  }
  return count;
}

// A save without purchase counters gets them from what the player owns, less what was a gift.
bool CountPurchases(Data& data) {
  constexpr int kCooksHat = 1;
  const bool furniture = data.furniture_stock.purchase_count == -1;
  const bool clothes = data.clothes_stock.purchase_count == -1;
  if (furniture) data.furniture_stock.SetPurchaseCount(HasShopped(data) ? std::max(FurnitureOwned(data), 0) : 0);
  if (clothes) data.clothes_stock.SetPurchaseCount(HasShopped(data) ? std::max(ClothesOwned(data) - kCooksHat, 0) : 0);
  return furniture || clothes;
}

int FirstOpenWagonOf(const Data& data, int id) {
  for (int area = 0; area < Area::MAX; ++area) {
    if (data.store_data[area].reg == Data::ON && data.store_data[area].visit_parttimer.Contains(id)) return area;
  }
  return Area::NONE;
}

// Takes the dog off the staff list of every wagon but `kept`.
void KeepOnWagonOnly(Data& data, int id, int kept) {
  for (int area = 0; area < Area::MAX; ++area) {
    List<int>& staff = data.store_data[area].visit_parttimer;
    if (area == kept || !staff.Contains(id)) continue;
    staff.RemoveIf([id](int listed) { return listed == id; });
    std::sort(staff.begin(), staff.end());
    data.WriteParttimers(area);
  }
}

void KeepOnGuestList(Data& data, int id, bool guest) {
  const List<int>& guests = data.villa_data.visit_list;
  const auto times = std::count(guests.begin(), guests.end(), id);
  if (times == (guest ? 1 : 0)) return;
  while (guests.Contains(id)) data.RemoveVillaVisitList(id);
  if (guest) data.AddVillaVisitList(id);
}

// Each hired dog ends up in one place: at work on one open wagon, on holiday at the villa (keeping at most one
// wagon to come back to) or in the spare room. A dog at work on no open wagon goes on holiday, or to the spare room
// while there is no villa. The main dog is on no list.
void PlaceEachDogOnce(Data& data) {
  const bool villa = data.villa_data.reg == Data::ON;
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    if (data.worker[id].level == -1) continue;
    const bool main = id == data.main_id;
    const int wagon = main ? Area::NONE : FirstOpenWagonOf(data, id);
    const Place place = data.worker[id].place;
    if (!main && place == Place::WORK_AREA && wagon == Area::NONE)
      data.SetWorkPlace(id, villa ? Place::VILLA_AREA : Place::NONE);
    if (!main && place == Place::VILLA_AREA && !villa)
      data.SetWorkPlace(id, wagon != Area::NONE ? Place::WORK_AREA : Place::NONE);
    KeepOnWagonOnly(data, id, data.worker[id].place != Place::NONE ? wagon : Area::NONE);
    KeepOnGuestList(data, id, !main && data.worker[id].place == Place::VILLA_AREA);
  }
}

// The main dog comes first, then the others by id.
bool GiveHiringOrders(Data& data) {
  if (data.main_id == -1 || data.worker[data.main_id].order != -1) return false;
  const auto report = [&](int id) { Log::Warning(fmt::format("Adjust worker({})={}", id, data.worker[id].order)); };
  Stored(SaveKey::WORKER_ORDER, data.main_id).Put(data.worker[data.main_id].order, 0);
  report(data.main_id);
  for (int id = 0; id < Data::WORKER_MAX; ++id) {
    if (id == data.main_id || data.worker[id].level < 0) continue;
    data.SetWorkerOrder(id);
    report(id);
  }
  return true;
}

int PlateOf(const StoreData& store, int customer) {
  for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) {
    if (store.plates[plate].wait_chara == customer) return plate;
  }
  return -1;
}

// Every ordering customer holds a plate, and nobody else does.
bool MatchPlatesToCustomers(Data& data, int area) {
  const StoreData& store = data.store_data[area];
  const std::string_view area_name = EnumName(static_cast<Area>(area));
  bool changed = false;
  for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) {
    const int customer = store.plates[plate].wait_chara;
    if (customer == -1 || store.order_customer.Contains(customer)) continue;
    Log::Warning(fmt::format("Illegal plate({}) customer({}) area={}", plate, customer, area_name));
    data.SetWaitKitchen(area, -1, plate);
    changed = true;
  }
  for (const int customer : store.order_customer) {
    if (PlateOf(store, customer) != -1) continue;
    Log::Warning(fmt::format("Does not exist order_customer({}) area={}", customer, area_name));
    const int free_plate = PlateOf(store, -1);
    if (free_plate == -1) continue;
    Log::Warning(fmt::format("Find available plates={}", free_plate));
    data.SetWaitKitchen(area, customer, free_plate);
    changed = true;
  }
  return changed;
}

void AchieveCountedMissions(Data& data) {
  using enum MissionCategory;
  const auto achieve = [&](MissionCategory category, int count, const auto& thresholds, int first_item = 0) {
    for (int step = 0; step < thresholds.Count(); ++step) {
      // The first hire is reported by the hiring itself: the special staff do not count for it.
      if (category == Jobs && step == 0) continue;
      if (count >= thresholds[step]) data.SetMissionAchievement(category, first_item + step);
    }
  };
  int staff = 0;
  for (int id = 0; id < Data::WORKER_MAX; ++id) staff += id != data.main_id && data.worker[id].order != -1 ? 1 : 0;

  achieve(Furniture, data.furniture_stock.purchase_count, MissionData::kPurchaseValues,
          MissionData::kFirstPurchaseItem);
  achieve(Clothes, data.clothes_stock.purchase_count, MissionData::kPurchaseValues, MissionData::kFirstPurchaseItem);
  achieve(Jobs, staff, MissionData::JobsValues);
  achieve(Customers, data.total_customer, MissionData::CustomersValues);
  achieve(Earnings, data.total_coin, MissionData::EarningsValues);
}

}  // namespace

// Mends what an interrupted or older save can hold.
void Data::AdjustData() {
  bool changed = CountPurchases(*this);
  PlaceEachDogOnce(*this);
  changed |= GiveHiringOrders(*this);
  for (int area = 0; area < Area::MAX; ++area) changed |= MatchPlatesToCustomers(*this, area);
  AchieveCountedMissions(*this);
  if (changed) Save();
}

}  // namespace kobalune
