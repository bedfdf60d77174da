/*
 * Loads the dogs and changes their level, jobs, place, clothes, motivation and basket. LoadWorker
 * needs main_id; it rebuilds each record from the save and then settles place, level and jobs
 * against each other. Experience enters through SetDogExp, which calls UpdateLevel, and that may
 * raise the level and open a job. Status lives in memory alone and starts full at each load. A
 * level of -1 marks a dog that is not hired, an order of -1 one without a hiring number.
 */
#include <algorithm>

#include "game/data/data.h"
#include "game/data/stored.h"

namespace kobalune {
namespace {

using enum SaveKey;

// The experience needed to rise from each level. Dogs hired later need more.
constexpr Array<Array<int, CharacterData::LEVEL_MAX>, 4> kNextExp = {
    {{0, 30, 50, 100, 200}, {0, 50, 100, 200, 300}, {0, 50, 100, 250, 400}, {0, 100, 200, 400, 800}}};

// The level at which a dog learns each job.
constexpr EnumArray<SkillType, int> kJobLevel = {{{1, 2, 3}}};

// Level -1 cannot index the table, so such a dog gets BASE_STATUS.
int FullStatus(const WorkerData& dog) {
  return dog.level == -1 ? CharacterData::BASE_STATUS : Data::tMAX_STATUS[dog.level];
}

// Status is not filled here, because LoadWorker may still change the level it depends on.
WorkerData ReadWorker(int id) {
  WorkerData dog;
  dog.clothes = Stored(WORKER_CLOTHES_HEAD, id).Outfit();
  dog.motivation = Stored(WORKER_MOTIVATION, id).Int(CharacterData::MOTIVATION_MAX);
  dog.state = Stored(WORKER_STATE, id).Member(StaffState::NONE);
  dog.place = Stored(WORKER_PLACE, id).Member(Place::NONE);
  dog.level = Stored(WORKER_LEVEL, id).Between(-1, CharacterData::LEVEL_MAX, -1);
  dog.exp = Stored(WORKER_EXP, id).Int(0);
  dog.order = Stored(WORKER_ORDER, id).Int(-1);
  for (int slot = 0; slot < dog.harvest.Count(); ++slot) {
    dog.harvest[slot] = Stored(WORKER_HARVEST, id, slot).Member(FoodType::NONE);
  }
  for (int set = 0; set < dog.reserved_clothes.Count(); ++set) {
    dog.reserved_clothes[set] = Stored(CLOTHES_SET_HEAD, id, set).Outfit();
  }
  for (const SkillType job : EnumValues<SkillType>())
    dog.working[job] = Stored(WORKER_WORKING, id, job).Member(Working::ROCK);
  return dog;
}

}  // namespace

void Data::LoadWorker() {
  for (int id = 0; id < WORKER_MAX; ++id) {
    Worker& dog = worker[id] = ReadWorker(id);
    // These steps build on each other: a main dog without a place gets WORK_AREA, which lifts a
    // level of -1 to REGISTERED_LV, which in turn changes its ROCK jobs to SELECTED. The level
    // itself is set in memory only.
    if (id == main_id && dog.place == Place::NONE) SetWorkPlace(id, Place::WORK_AREA);
    if (dog.level == -1 && dog.place != Place::NONE) dog.level = CharacterData::REGISTERED_LV;
    for (const SkillType job : EnumValues<SkillType>()) {
      if (dog.level == CharacterData::REGISTERED_LV && dog.working[job] == Working::ROCK)
        SetWorking(id, job, Working::SELECTED);
    }
    // Comes last because the full value depends on the level settled above.
    dog.status.Fill(FullStatus(dog));
  }
}

void Data::SetRestrict() {
  // Fills the fields only; the saved motivation is not written.
  for (Worker& dog : worker) dog.motivation = CharacterData::MOTIVATION_MAX;
}

void Data::SetMainCharaId(int id) { Stored(MAIN_ID).Put(main_id, id); }
void Data::SetMainChange(int on_off) { Stored(MAIN_CHANGE).Put(main_change, on_off); }

void Data::SetWorkerOrder(int id) {
  // Counts the orders already given, 0 included: with 0, 1 and 2 taken the next is 3. The dog
  // itself must still have -1, or it is counted too.
  const auto hired = std::count_if(worker.begin(), worker.end(), [](const Worker& dog) { return dog.order >= 0; });
  Stored(WORKER_ORDER, id).Put(worker[id].order, static_cast<int>(hired));
}

void Data::SetLevelAndWorking(int id) {
  Stored(WORKER_LEVEL, id).Put(worker[id].level, 1);
  Stored(WORKER_EXP, id).Put(worker[id].exp, 0);
  SetWorkingAll(id, Working::SELECTED, Working::ROCK, Working::ROCK);
}

void Data::ResetWorker(int id) {
  Stored(WORKER_LEVEL, id).Put(worker[id].level, -1);
  Stored(WORKER_EXP, id).Put(worker[id].exp, 0);
  Stored(WORKER_ORDER, id).Put(worker[id].order, -1);
  SetWorkPlace(id, Place::NONE);
  SetWorkingAll(id, Working::ROCK, Working::ROCK, Working::ROCK);
  SetClothes(id, {});
}

void Data::SetWorkPlace(int id, Place place) { Stored(WORKER_PLACE, id).Put(worker[id].place, place); }

bool Data::IsStayWorkArea(int id) const {
  return std::any_of(store_data.begin(), store_data.end(),
                     [id](const StoreData& store) { return store.reg == ON && store.visit_parttimer.Contains(id); });
}

void Data::SaveParttimer(const Array<List<int>, Area::MAX>& parttimer_list) {
  for (int area = 0; area < Area::MAX; ++area) {
    store_data[area].visit_parttimer = parttimer_list[area];
    WriteParttimers(area);
    for (const int id : parttimer_list[area]) {
      // A dog that has a place keeps it, so one on holiday at the villa can stay on a wagon's
      // list.
      if (worker[id].place == Place::NONE) SetWorkPlace(id, Place::WORK_AREA);
    }
  }
}

void Data::WriteParttimers(int area) const {
  const List<int>& staff = store_data[area].visit_parttimer;
  // Slots past the end of the list get -1, so ids from a longer list do not linger in the save.
  // Two dogs on a wagon for four write two ids and then -1 twice.
  for (int slot = 0; slot < std::max(staff.Count(), GetParttimerMax(area)); ++slot) {
    Stored(WAGON_PARTTIMER, area, slot).Write(staff.HasIndex(slot) ? staff[slot] : -1);
  }
}

// The row comes from the hiring order, the column from the level. Orders 0 and 1 share the first
// row, and orders from 4 up share the last. Order 2 at level 1 needs 50. The level must be a valid
// column, so neither -1 nor LEVEL_MAX.
int Data::GetNextExp(int id) const {
  return kNextExp[std::clamp(worker[id].order, 1, kNextExp.Count()) - 1][worker[id].level];
}

bool Data::IsAlreadyLevelup(int id) const { return worker[id].exp >= GetNextExp(id); }

bool Data::IsWorkerLevelUp(int id) {
  // The level test must come first, since LEVEL_MAX has no column in kNextExp. The result also
  // stays in level_up, which thus speaks of the last dog asked about.
  level_up = worker[id].level < CharacterData::LEVEL_MAX && IsAlreadyLevelup(id);
  return level_up;
}

// Adds exp to what the dog has rather than replacing it, then looks for a new level.
void Data::SetDogExp(int id, int exp) {
  Stored(WORKER_EXP, id).Add(worker[id].exp, exp, CharacterData::EXP_MAX);
  UpdateLevel(id);
}

// Rises one level at most per call and drops surplus experience: where level 1 needs 30, a dog
// with 25 that gains 10 goes to level 2 with 0.
void Data::UpdateLevel(int id) {
  if (!IsWorkerLevelUp(id)) return;
  Worker& dog = worker[id];
  Stored(WORKER_LEVEL, id).Put(dog.level, dog.level + 1);
  Stored(WORKER_EXP, id).Put(dog.exp, 0);
  for (const SkillType job : EnumValues<SkillType>()) {
    // The level has already been raised here, so a job opens on reaching its level.
    if (kJobLevel[job] == dog.level) SetWorking(id, job, Working::SELECTED);
  }
}

void Data::SetWorking(int id, SkillType job, Working flag) {
  Stored(WORKER_WORKING, id, job).Put(worker[id].working[job], flag);
}

void Data::SetWorkingAll(int id, Working cook_flag, Working flyers_flag, Working harvest_flag) {
  SetWorking(id, SkillType::COOKING, cook_flag);
  SetWorking(id, SkillType::FLYERS, flyers_flag);
  SetWorking(id, SkillType::HARVEST, harvest_flag);
}

void Data::SetWorkMainChange(int id) {
  for (const SkillType job : EnumValues<SkillType>()) {
    // ROCK marks a job the dog has not learnt, which must stay closed. Other flags go back to
    // SELECTED.
    if (worker[id].working[job] != Working::ROCK) SetWorking(id, job, Working::SELECTED);
  }
}

int Data::GetStatusMax(int id) { return FullStatus(Init()->worker[id]); }

// Stores nothing; it limits value to the range from 0 to the dog's full status.
int Data::SetPrepareNumbers(int value, int id) const { return std::clamp(value, 0, FullStatus(worker[id])); }

void Data::AddCharacterStatus(int id, WorkerStatus need, int amount) {
  int& status = worker[id].status[need];
  status = SetPrepareNumbers(status + amount, id);
}

void Data::AddCharacterMotivation(int id, int amount) {
  Stored(WORKER_MOTIVATION, id).Add(worker[id].motivation, amount, CharacterData::MOTIVATION_MAX);
}

void Data::SetState(int id, StaffState state) {
  if (worker[id].state != state) Stored(WORKER_STATE, id).Put(worker[id].state, state);
}

void Data::SetClothes(int id, ClothesSet clothes) { Stored(WORKER_CLOTHES_HEAD, id).Put(worker[id].clothes, clothes); }
void Data::SetClothesHead(int id, int head_id) {
  Stored(WORKER_CLOTHES_HEAD, id).Put(worker[id].clothes.head, head_id);
}

void Data::SetReservedClothes(int id, int reserved_id, ClothesSet clothes) {
  Stored(CLOTHES_SET_HEAD, id, reserved_id).Put(worker[id].reserved_clothes[reserved_id], clothes);
}

// Fills the first empty slot, including gaps left by RemoveBasket, which shifts nothing. False
// means the basket is full and the food was not taken.
bool Data::AddBasket(int id, FoodType food) {
  auto& basket = worker[id].harvest;
  for (int slot = 0; slot < basket.Count(); ++slot) {
    if (basket[slot] != FoodType::NONE) continue;
    Stored(WORKER_HARVEST, id, slot).Put(basket[slot], food);
    return true;
  }
  return false;
}

void Data::RemoveBasket(int id, int index) {
  FoodType& food = worker[id].harvest[index];
  if (food != FoodType::NONE) Stored(WORKER_HARVEST, id, index).Put(food, FoodType::NONE);
}

void Data::ClearBasket(int id) {
  for (int slot = 0; slot < CharacterData::PARTTIMER_HARVEST_MAX; ++slot) RemoveBasket(id, slot);
}

}  // namespace kobalune
