/*
 * Restores each area's wagon from its saved entries and saves later changes to it. LoadWagon works
 * area by area: ReadStore builds a complete StoreData, with defaults for what the save lacks, and
 * only then does Enlist sort the customers into the waiting, ordering and eating lists, which
 * follow from their states. The setters hand a field of store_data and its new value to a Stored
 * entry, so their keys and indices must agree with those that the loader reads.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

constexpr Color kWhite;
// Looks are numbered from 0, so the range of ids that ReadCustomer asks for is 0 to 2.
constexpr int kCustomerLooks = 3;

// A new wagon's floor and lower body, by area. The other parts are white.
constexpr Array<Color, Area::MAX> kFloorColors = {
    {{1, 0.4F, 0.4F}, {0.8755F, 0.96F, 0.4992F}, kWhite, {1, 0.636F, 0.636F}, {1, 0.636F, 0.636F}}};
constexpr Array<Color, Area::MAX> kBodyColors = {{kWhite, {0, 0.657F, 0}, kWhite, kWhite, kWhite}};

Color DefaultColor(int area, WagonColorParts part) {
  if (part == WagonColorParts::Floor) return kFloorColors[area];
  return part == WagonColorParts::BodyLower ? kBodyColors[area] : kWhite;
}

// A dog that is listed twice loses its second entry.
List<int> ReadStaff(int area) {
  // Empty slots are skipped, so the list closes up: the slots 4, -1, 4, 6 give the list 4, 6. A
  // position in it need not be the slot in the save.
  List<int> staff;
  for (int slot = 0; slot < Data::GetParttimerMax(area); ++slot) {
    const Stored entry(WAGON_PARTTIMER, area, slot);
    const int id = entry.IndexBelow(Data::WORKER_MAX);
    if (staff.Contains(id)) {
      Log::Warning(fmt::format("Illegal: store({}). Duplication({})", area, id));
      // Repairs the save too, so that the next load does not meet the same duplicate.
      entry.Write(-1);
    } else if (id != -1) {
      staff.push_back(id);
    }
  }
  return staff;
}

CustomerData ReadCustomer(int area, int slot) {
  CustomerData customer;
  customer.type = Stored(CUSTOMER_TYPE, area, slot).Member(CharacterType::None);
  customer.request_food = Stored(CUSTOMER_REQUEST, area, slot).Member(FoodType::NONE);
  customer.request_drink = Stored(CUSTOMER_DRINK, area, slot).Member(DrinkType::None);
  // An empty slot or a dog keeps the id, clothes and state that CustomerData starts with; only the
  // two requests have been read by now.
  if (customer.type == CharacterType::None || customer.type == CharacterType::Dog) return customer;
  customer.id = Stored(CUSTOMER_ID, area, slot).Between(0, kCustomerLooks - 1, 0);
  customer.clothes = Stored(CUSTOMER_CLOTHES_HEAD, area, slot).Outfit(0);
  customer.state = Stored(CUSTOMER_STATE, area, slot).Member(CustomerState::NONE);
  return customer;
}

StoreData ReadStore(int area) {
  StoreData store;
  // Without a saved value, only the countryside wagon starts out registered.
  store.reg = Stored(WAGON_REG, area).Int(area == Area::COUNTRYSIDE ? Data::ON : Data::OFF);
  store.first_appearance = Stored(WAGON_FIRST_APPEARANCE, area).Int(Data::YES);
  store.stock_sales = Stored(WAGON_STOCK_SALES, area).Int(0);
  store.visit_parttimer = ReadStaff(area);
  store.fridge.Load(area);
  for (const WagonColorParts part : EnumValues<WagonColorParts>()) {
    store.color[part] = Stored(WAGON_COLOR_R, area, part).Paint(DefaultColor(area, part));
  }
  for (int slot = 0; slot < StoreData::POPULAR_FOOD_MAX; ++slot) {
    store.popular_menu[slot] = Stored(WAGON_POPULAR_MENU, area, slot).Member(FoodType::NONE);
  }
  for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) {
    // The plate refers to its customer by slot, hence the bound of CUSTOMER_MAX.
    store.plates[plate].wait_chara = Stored(PLATE_WAIT_CHARA, area, plate).IndexBelow(StoreData::CUSTOMER_MAX);
  }
  for (int machine = 0; machine < DrinkData::Max; ++machine) store.drink[machine] = DrinkData(area, machine);
  for (int slot = 0; slot < StoreData::CUSTOMER_MAX; ++slot) store.customers[slot] = ReadCustomer(area, slot);
  return store;
}

// Puts a loaded customer on the list that its state belongs to. One for whom no counter is left goes home.
void Enlist(Data& data, int area, int slot) {
  const StoreData& store = data.store_data[area];
  const CustomerState state = store.customers[slot].state;
  // The comparisons rely on the order of CustomerState: states before GO_PROCESSION need no list,
  // those up to WAIT_PROCESSION wait, those from EATING on eat, and whatever lies between is
  // ordering. A new state has to be inserted in the right stretch.
  if (state < CustomerState::GO_PROCESSION) return;
  if (state <= CustomerState::WAIT_PROCESSION) return data.AddWaitCustomer(area, slot);
  if (state >= CustomerState::EATING) return data.AddEatingCustomer(area, slot);
  // LoadWagon enlists slots in rising order, so when too many customers were ordering, the lower
  // slots keep the counters and the rest are cleared.
  if (store.order_customer.Count() < StoreData::ORDER_MAX) return data.AddOrderCustomer(area, slot);
  data.ClearCustomerData(area, slot);
}

}  // namespace

void Data::LoadWagon() {
  for (int area = 0; area < Area::MAX; ++area) {
    store_data[area] = ReadStore(area);
    // Enlist looks at store_data[area] and not at the save, so the store must be assigned first.
    for (int slot = 0; slot < StoreData::CUSTOMER_MAX; ++slot) Enlist(*this, area, slot);
  }
}

void Data::SetStoreReg(int area, int reg) { Stored(WAGON_REG, area).Put(store_data[area].reg, reg); }
bool Data::IsAreaRegON(int area) { return Init()->store_data[area].reg == ON; }

void Data::SetStoreFinishedAppearance(int area) {
  Stored(WAGON_FIRST_APPEARANCE, area).Put(store_data[area].first_appearance, NO);
}

void Data::SetStockSales(int area, int coins) {
  Stored(WAGON_STOCK_SALES, area).Put(store_data[area].stock_sales, coins);
}

void Data::AddStockSales(int area, int coins) {
  Stored(WAGON_STOCK_SALES, area).Add(store_data[area].stock_sales, coins);
}

void Data::SetWagonColor(const List<Color>& colors) {
  for (const WagonColorParts part : EnumValues<WagonColorParts>()) {
    // Repaints only the wagon of main_area. `colors` is indexed by part and needs an entry for
    // each one.
    Stored(WAGON_COLOR_R, main_area, part).Put(store_data[main_area].color[part], colors[part]);
  }
}

void Data::SetCustomerType(int area, int slot, CharacterType type) {
  Stored(CUSTOMER_TYPE, area, slot).Put(store_data[area].customers[slot].type, type);
}

void Data::SetCustomerId(int area, int slot, int id) {
  Stored(CUSTOMER_ID, area, slot).Put(store_data[area].customers[slot].id, id);
}

void Data::SetCustomerClothes(int area, int slot, ClothesSet clothes) {
  Stored(CUSTOMER_CLOTHES_HEAD, area, slot).Put(store_data[area].customers[slot].clothes, clothes);
}

void Data::SetRequestFood(int area, int slot, FoodType food) {
  Stored(CUSTOMER_REQUEST, area, slot).Put(store_data[area].customers[slot].request_food, food);
}

void Data::SetRequestDrink(int area, int slot, DrinkType drink) {
  Stored(CUSTOMER_DRINK, area, slot).Put(store_data[area].customers[slot].request_drink, drink);
}

void Data::SetState(int area, int slot, CustomerState state) {
  Stored(CUSTOMER_STATE, area, slot).Put(store_data[area].customers[slot].state, state);
}

void Data::ClearCustomerData(int area, int slot) {
  // Goes through the setters so that the saved entries are reset along with the memory. None and
  // NONE are also what ReadCustomer falls back on for an empty slot.
  SetState(area, slot, CustomerState::NONE);
  SetCustomerType(area, slot, CharacterType::None);
  SetCustomerId(area, slot, 0);
  SetCustomerClothes(area, slot, {});
  SetRequestFood(area, slot, FoodType::NONE);
  SetRequestDrink(area, slot, DrinkType::None);
  ResetCustomerActionCount(area, slot, 0);
}

void Data::SetWaitKitchen(int area, int customer, int plate) {
  Stored(PLATE_WAIT_CHARA, area, plate).Put(store_data[area].plates[plate].wait_chara, customer);
}

bool Data::ExistFreeKitchen(int area, int cook) const {
  for (const PlateData& plate : store_data[area].plates) {
    // A plate that this cook already holds counts as free, so the cook can go on with it when the
    // others are taken.
    if (plate.use_chara == -1 || plate.use_chara == cook) return true;
  }
  Log::Warning(fmt::format("ExistFreeKitchen --- does not exist free kitchens : {} worker_id={}",
                           EnumName(static_cast<Area>(area)), cook));
  return false;
}

}  // namespace kobalune
