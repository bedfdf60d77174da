/*
 * Runs the cooks of the cooking screen, each a copy of a dog whose twin in the manager's scene is
 * disabled while the copy works. UpdateWorker gives an idle dog its next errand according to its
 * staff state, and the arrival handlers change that state for the next pass. The worker list also
 * answers who holds or is after which crepe, customer or drink. When a copy leaves or the screen
 * closes, the job goes back to the twin.
 */
#include "game/kitchen/field_cooking.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/crepe.h"
#include "game/kitchen/crepe_manager.h"
#include "game/kitchen/trash.h"
#include "game/scene/route_node.h"
#include "game/staff/customer_manager.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/common.h"

namespace kobalune {
namespace {

using WorkerInfo = FieldCooking::WorkerInfo;

// How a cook faces at a plate of each area's wagon; none keeps the direction of the spot.
constexpr Array<Dir, Area::MAX> kCookFacing = {Dir::Left, Dir::Left, Dir::Down, Dir::None, Dir::None};

// A cook within 0.17 of an earlier one at the same node moves 0.01 on every third frame. Starting
// from the same spot, it needs about 17 steps, or some 51 frames, to get clear.
constexpr float kElbowRoom = 0.17F;
constexpr float kShuffleStep = 0.01F;
constexpr int kFramesPerShuffle = 3;

Purpose PlatePurpose(int plate) { return ParttimeManager::GetPurposeFromKitchenId(plate); }

bool IsGifting(StaffState state) { return state == StaffState::GIFT_CREPE || state == StaffState::GIFT_DRINK; }

// Having no purpose is not enough: a dog in the Carry or Lunch state is left alone, so that
// UpdateWorker does not send it off in the middle of that.
bool IsIdle(const Character& dog) {
  return dog.GetPurpose() == Purpose::None && dog.state != CharacterState::Carry && dog.state != CharacterState::Lunch;
}

}  // namespace

WorkerInfo* FieldCooking::SearchWorker(int worker_id) {
  // Once the screen is closing, every lookup fails, so handlers that come in late find no worker
  // and return early.
  if (cooking_close) return nullptr;
  for (WorkerInfo& worker : workers) {
    if (worker.dog->id == worker_id) return &worker;
  }
  return nullptr;
}

void FieldCooking::MakeWorkers() {
  for (const int id : Store().visit_parttimer) {
    const StaffState work = data->worker[id].state;
    if (!Common::IsCooking(work)) continue;
    const int plate = ParttimeManager::GetUseKitchenID(area, id);
    // Only a dog in COOKING that has a plate booked starts at that plate; any other starts with
    // Purpose::Cooking.
    const bool at_plate = work == StaffState::COOKING && plate != -1;
    _addCharacter(CharacterType::Dog, id, at_plate ? PlatePurpose(plate) : Purpose::Cooking);
  }
}

Ref<Character> FieldCooking::_addCharacter(CharacterType kind, int id, Purpose purpose) {
  if (const WorkerInfo* known = SearchWorker(id)) return known->dog;
  const Ref<Character> dog = Field::_addCharacter(kind, id, purpose);
  dogs.push_back(dog);
  dog->SetDir(Dir::Up);
  dog->Dress(dog->Record().clothes);
  dog->FieldCookingMask();
  Hold(dog, ItemType::CookingBeater);

  // The twin gives up its item, node and target here. SendTwinAway or PutTwinAtPlate enables it
  // again later.
  if (const Ref<Character> twin = m->_getCharacter(kind, id)) {
    twin->ReleaseItem();
    twin->SetEnabled(false);
    twin->ReleaseNode();
    twin->target.Clear();
  }
  // On the screen a plate belongs to whoever is after its crepe.
  WorkerInfo worker{dog};
  // The booking in the data is released, and ReturnWorkers makes new ones at the end. A dog that
  // was already cooking keeps its plate as next_plate, so that it goes there first.
  if (const int plate = ParttimeManager::GetUseKitchenID(area, id); plate != -1) {
    data->SetUseKitchen(area, plate, -1);
    if (dog->Record().state == StaffState::COOKING) worker.next_plate = plate;
  }
  // An errand that was cut short by closing the screen is not taken up again.
  if (dog->Record().state != StaffState::COOKING) data->SetState(id, StaffState::GO_COOKING);
  // The exchange uses next_plate up: a cook who had plate 0 goes there now, and its later trips
  // lead to kMiddlePlate until ArriveTrash names another. The entry is copied into the list only
  // after this, with next_plate already reset.
  dog->SetPurpose(PlatePurpose(std::exchange(worker.next_plate, WorkerInfo::kMiddlePlate)));
  workers.push_back(worker);
  return dog;
}

// Gives a dog without an errand its next one. That also puts a dog back to work after the player has carried it.
void FieldCooking::UpdateWorker(WorkerInfo& worker) {
  const Ref<Character> dog = worker.dog;
  // GiftOrderAnim sets handing_over. Its dog has to stay with the customer until GiftOrderAnimEnd
  // runs, so it gets no errand meanwhile.
  if (!IsIdle(*dog) || worker.handing_over) return;
  const StaffState work = dog->Record().state;
  // This is tested before the staff state, so a leaving dog keeps heading out whatever work its
  // record names.
  if (worker.state == WorkerInfo::eState::EXIT) {
    dog->SetPurpose(Purpose::Cooking);
  } else if (IsGifting(work)) {
    Serve(worker);
  } else if (work == StaffState::TRASH) {
    dog->SetPurpose(Purpose::Trash);
  } else if (work == StaffState::CREPE_EATING) {
    // A target crepe that can still be taken means the meal has yet to begin. Otherwise the meal
    // is over or the crepe has gone.
    CanTake(worker.target_crepe, CrepeState::COMPLETE) ? TakeAndEat(worker) : EndCrepeEating(dog);
  } else if (!Common::IsCooking(work)) {
    RemoveKitchen(dog);
  } else if (work == StaffState::COOKING && dog->node) {
    Halt(*dog);
    MakeRoom(*dog);
  } else {
    // This takes a dog in any cooking state other than COOKING, and also one in COOKING that
    // stands at no node.
    data->SetState(dog->id, StaffState::GO_COOKING);
    dog->SetPurpose(PlatePurpose(std::exchange(worker.next_plate, WorkerInfo::kMiddlePlate)));
  }
}

// Between its errands a cook stays put, facing the plates.
void FieldCooking::Halt(Character& dog) {
  // This is called again on each pass while a dog idles, so a stay without an expiry is left alone
  // instead of being started anew.
  if (dog.state != CharacterState::Stay || dog.expire_time >= 0) dog.SetStateStay(Pose::Stay_1, Dir::Up, -1);
}

// A cook shuffles aside when one who came to the kitchen earlier stands at the same plate.
void FieldCooking::MakeRoom(Character& dog) const {
  if (Time::Frame() % kFramesPerShuffle != 0) return;
  for (const WorkerInfo& other : workers) {
    // New cooks are added at the end, so reaching the dog itself means that no earlier one is in
    // its way. Only the later of two cooks moves, which keeps them from dodging each other.
    if (other.dog == &dog) return;
    const float gap = dog.Position().x - other.dog->Position().x;
    if (other.dog->node != dog.node || std::abs(gap) >= kElbowRoom) continue;
    // It goes left only if it is already on that side and the spot a full 0.17 beyond the other
    // cook is available. With the other at x 1.00 and this dog at 0.95, the gap is -0.05 and the
    // spot tested is at 0.83. In all other cases, equal positions included, it goes right.
    const bool leftwards = gap < 0 && dog.AvailablePos(other.dog->Position() - Vec2(kElbowRoom, 0));
    const Vec2 next = dog.Position() + Vec2(leftwards ? -kShuffleStep : kShuffleStep, 0);
    if (dog.AvailablePos(next)) dog.SetPosition(next);
    return;
  }
}

// Common end of an errand, whether the gift was given, the crepe had gone or nobody wanted the
// drink. Back in COOKING, the dog halts at its node or, without one, is sent to a plate by
// UpdateWorker.
void FieldCooking::ResumeCooking(WorkerInfo& worker) {
  worker.Clear();
  data->SetState(worker.dog->id, StaffState::COOKING);
  Hold(worker.dog, ItemType::CookingBeater);
}

bool FieldCooking::CanTake(int plate_id, CrepeState wanted) const {
  // The test for -1 has to come first, because plate_id is then used as an index.
  return plate_id != -1 && Store().plates[plate_id].cook_crepe.state == wanted && !Crepe::IsProtectDragCrepe(plate_id);
}

// Serve passes a customer's counter here, which works because counters and plates share one
// numbering. A dog without a node stands at none of them.
bool FieldCooking::StandsAt(const Character& dog, int plate_id) {
  return dog.node && dog.node->Contains(PlatePurpose(plate_id), -1);
}

void FieldCooking::TrashCrepe(int worker_id, int plate_id) {
  WorkerInfo* worker = SearchWorker(worker_id);
  if (worker == nullptr) return;
  const Ref<Character> dog = worker->dog;
  // A call for a dog that is elsewhere only sends it to the plate; the crepe is picked up by a
  // call made once it stands there.
  if (!StandsAt(*dog, plate_id)) {
    data->SetState(worker_id, StaffState::GO_COOKING);
    dog->SetPurpose(PlatePurpose(plate_id));
  } else if (!CanTake(plate_id, CrepeState::BURNT)) {
    // The crepe may have gone, or be kept back by Crepe::IsProtectDragCrepe, by the time the dog
    // is there.
    ResumeCooking(*worker);
  } else {
    CrepeManager::Clean(Store().plates[plate_id].cook_crepe);
    Hold(dog, ItemType::BurntCrepe);
    dog->SetPurpose(Purpose::Trash);
    dog->SetFlopSpeech();
  }
}

void FieldCooking::ArriveTrash(Ref<Character> dog) {
  WorkerInfo* worker = SearchWorker(dog->id);
  if (worker == nullptr) return;
  GetTrash()->Swallow();
  Hold(dog, ItemType::CookingBeater);
  data->SetState(dog->id, StaffState::GO_COOKING);
  // Picks the lowest plate with a burnt crepe that nobody uses: if 0 and 1 both have one and 0 is
  // in use, next_plate becomes 1. If none fits, next_plate keeps its value. The dog sets off only
  // when UpdateWorker next finds it idle.
  for (int plate = 0; plate < StoreData::PLATE_MAX; ++plate) {
    if (!CanTake(plate, CrepeState::BURNT) || ParttimeManager::IsUsedKitchen(area, plate)) continue;
    worker->next_plate = plate;
    break;
  }
}

void FieldCooking::TakeAndEat(WorkerInfo& worker) {
  GetCompleteCrepe(worker);
  EatCrepe(worker);
}

void FieldCooking::EatCrepe(WorkerInfo& worker) {
  worker.dog->SetEatingCrepe(worker.crepe_food);
  worker.dog->EatCrepeWorker();
  HoldCrepe(worker.dog, worker.crepe_food);
  // The calls above still read crepe_food, so the entry is cleared last.
  worker.Clear();
}

void FieldCooking::EndCrepeEating(Ref<Character> dog) {
  WorkerInfo* worker = SearchWorker(dog->id);
  if (worker == nullptr) return;
  worker->Clear();
  if (CustomerManager::IsOrderCustomer(area)) {
    data->SetState(dog->id, StaffState::GO_COOKING);
    Hold(dog, ItemType::CookingBeater);
    dog->SetPurpose(PlatePurpose(WorkerInfo::kMiddlePlate));
  } else {
    // RemoveKitchen turns away a dog in CREPE_EATING, so the state has to change before the call
    // or the dog would stay.
    dog->Record().state = StaffState::NONE;
    RemoveKitchen(dog);
  }
}

void FieldCooking::RemoveKitchen(Ref<Character> dog) {
  WorkerInfo* worker = SearchWorker(dog->id);
  if (worker == nullptr || worker->state == WorkerInfo::eState::EXIT) return;
  const StaffState work = dog->Record().state;
  // A dog on one of these errands finishes it first and is not marked as leaving.
  if (work == StaffState::TRASH || work == StaffState::CREPE_EATING || IsGifting(work)) return;
  worker->Clear();
  worker->state = WorkerInfo::eState::EXIT;
  if (Common::IsGoHarvest(work)) Hold(dog, ItemType::Basket);
  dog->SetPurpose(Purpose::Cooking);
}

void FieldCooking::ArriveAtCooking(Ref<Character> dog) {
  const WorkerInfo* worker = SearchWorker(dog->id);
  // Purpose::Cooking also serves as a starting purpose in MakeWorkers, so an arrival there counts
  // only for a dog that is leaving.
  if (worker == nullptr || worker->state != WorkerInfo::eState::EXIT) return;
  // The entry goes before the figure, because SearchWorker reads the dog of each entry unchecked.
  // The worker pointer must not be used after this.
  workers.RemoveIf([dog](const WorkerInfo& other) { return other.dog == dog; });
  SendTwinAway(dog->id);
  RemoveCharacter(dog->id);
}

// The twin goes on to the field that the dog is bound for, or else looks for other work.
void FieldCooking::SendTwinAway(int worker_id) {
  const StaffState work = data->worker[worker_id].state;
  const bool to_field = Common::IsGoHarvest(work);
  // Done before the twin is looked up, so that the state is right even for a dog without one.
  if (!to_field) data->SetState(worker_id, StaffState::NONE);
  const Ref<Character> twin = m->_getCharacter(CharacterType::Dog, worker_id);
  if (!twin) return;
  twin->ReleaseItem();
  twin->SetEnabled(true);
  twin->SetPurpose(to_field ? ParttimeManager::changePurpose(area, work, worker_id) : Purpose::Wagon, -1, true);
}

void FieldCooking::ReturnWorkers() {
  for (int i = 0; i < workers.Count(); ++i) {
    const int id = workers[i].dog->id;
    // The copy stays in view while the frame closes, but it works no more.
    workers[i].dog->target.Clear();
    workers[i].dog->SetStateStay(Pose::Stay_1, workers[i].dog->dir, -1);

    // The first worker gets plate 0, the second plate 1, and so on, as long as that plate is free;
    // otherwise GetFreeKitchenID chooses. PutTwinAtPlate books inside the loop, so the next worker
    // finds the plate taken. A dog left without a plate is sent away like one that was leaving.
    const bool own_plate_free = i < StoreData::PLATE_MAX && !ParttimeManager::IsUsedKitchen(area, i);
    const int plate = own_plate_free ? i : ParttimeManager::GetFreeKitchenID(area);
    if (workers[i].state == WorkerInfo::eState::EXIT || plate == -1) {
      SendTwinAway(id);
    } else {
      PutTwinAtPlate(id, plate);
    }
  }
}

void FieldCooking::PutTwinAtPlate(int worker_id, int plate_id) {
  data->SetUseKitchen(area, plate_id, worker_id);
  data->SetState(worker_id, StaffState::COOKING);
  const Ref<Character> twin = m->_getCharacter(CharacterType::Dog, worker_id);
  if (!twin) return;
  twin->SetEnabled(true);
  twin->SetPurposePos(PlatePurpose(plate_id));
  twin->AddItem(ItemType::CookingBeater);
  const Dir spot_facing = twin->node ? twin->node->CharacterDir(PlatePurpose(plate_id), twin) : twin->dir;
  twin->SetStateStay(Pose::Stay_1, kCookFacing[area] != Dir::None ? kCookFacing[area] : spot_facing, -1);
  // This has to follow SetStateStay, which would otherwise replace the cooking state with a stay.
  twin->SetState(CharacterState::Cooking);
}

// Only a burnt or complete crepe can be claimed by a dog; for other states the answer is true
// whoever asks.
bool FieldCooking::CrepeStateInField(CrepeState crepe_state, int worker_id, int plate_id) const {
  const bool can_be_carried = crepe_state == CrepeState::BURNT || crepe_state == CrepeState::COMPLETE;
  return !can_be_carried || IsFreeCrepe(worker_id, plate_id);
}

bool FieldCooking::IsFreeCrepe(int worker_id, int plate_id) const {
  // With user 7 on the plate, dog 7 gets true and dog 8 false, but both get false once some worker
  // has the plate as its target, even if that worker is the one asking.
  const int user = Store().plates[plate_id].use_chara;
  const auto is_after_it = [plate_id](const WorkerInfo& worker) { return worker.target_crepe == plate_id; };
  return std::none_of(workers.begin(), workers.end(), is_after_it) && (user == -1 || user == worker_id);
}

bool FieldCooking::IsFreeCustomer(int customer_id) const {
  return std::none_of(workers.begin(), workers.end(),
                      [customer_id](const WorkerInfo& worker) { return worker.target_customer == customer_id; });
}

bool FieldCooking::IsTakingDrink(DrinkType drink) const {
  return std::any_of(workers.begin(), workers.end(),
                     [drink](const WorkerInfo& worker) { return worker.drink_type == drink; });
}

// Counts crepes in hand; a worker that is still on its way to one does not count.
int FieldCooking::GetTakingCrepe() const {
  return static_cast<int>(std::count_if(workers.begin(), workers.end(),
                                        [](const WorkerInfo& worker) { return worker.crepe_food != FoodType::NONE; }));
}

}  // namespace kobalune
