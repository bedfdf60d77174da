/*
 * Clears the scene while furniture is placed and puts it back in order afterwards. Begin moves the
 * dogs that have a figure on screen to watching places, following one plan for a wagon scene and
 * another for the villa. At a wagon it also drops the customers who are eating and hides those who
 * wait or order. End keeps no record of what Begin did: it reads the visit and customer lists in
 * Data again, so a dog or customer listed by then is handled too. It sends the dogs home and, at a
 * wagon, brings the hidden customers back.
 */
#include "game/ui/staging.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/scene/manager.h"
#include "game/scene/route_node.h"
#include "game/scene/sound_unit.h"
#include "game/staff/customer_manager.h"
#include "game/staff/item_type.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

// Where a wagon's waiting strip is too short for everybody, the last dogs watch from outside.
bool WatchesFromOutside(int area, int place) {
  if (area == Area::SPA) return false;
  // Places count from 1 here, since the main dog holds 0. Up to TOWN the places 3 and 4 are
  // outside; in later areas only 3 is, and a fourth dog stays in the strip.
  return place == 3 || (place == 4 && area <= Area::TOWN);
}

// Villa places 0 to 6 lie in the waiting territory. Those from 7 to 10 are for dogs with the
// Pressure item, and higher ones for dogs that just stand.
constexpr int kVillaLastWaitingPlace = 6;
constexpr int kVillaLastMeasuringPlace = 10;

StoreData& Wagon() { return Data::instance->store_data[Data::instance->main_area]; }

// The dog's figure, if it is on screen.
Ref<Character> DogOnScreen(Ref<Manager> m, int id) {
  // The main dog comes straight from the manager, without the test that the other dogs need.
  if (id == Data::instance->main_id) return m->main_dog;
  return Manager::IsCurrent(Data::instance->main_area, id) ? Manager::GetCharacter(CharacterType::Dog, id) : nullptr;
}

// Ends whatever the dog was busy with before it gets its new place. A dog without a figure is
// skipped altogether, its refrigerator harvest included.
void StageDog(Ref<Manager> m, int id, TerritoryType territory, int place, Pose pose) {
  const Ref<Character> dog = DogOnScreen(m, id);
  if (!dog) return;
  dog->FinishFurnitureEvent();
  dog->SetMaterial(MaterialType::Character);
  dog->ReleaseItem();
  dog->RemoveSpeech();
  dog->sound->Stop();
  dog->SetTerritory(m->GetTerritory(territory));
  dog->SetPurposePos(Purpose::Makeover, place);
  dog->NextBehavior(Purpose::Makeover, pose, Dir::Down);
  // Has to follow ReleaseItem above, which would otherwise take this item away again.
  if (pose == Pose::Looking_2) dog->AddItem(ItemType::Pressure);
  const int area = ParttimeManager::GetWorkerArea(id);
  // A negative area means that the dog has no work area, so there is nothing to harvest for it.
  if (area >= 0) ParttimeManager::HarvestPassRefrigerator(area, id);
}

void HideCustomers() {
  Data& data = *Data::instance;
  // Walks a copy, because the loop deletes customers from the list that it goes through.
  for (const int slot : Wagon().eating_customer.Copy()) {
    data.DeleteEatingCustomer(data.main_area, slot);
    data.ClearCustomerData(data.main_area, slot);
    if (const auto customer = Manager::GetCharacter(slot)) Character::CancelEatingCustomer(customer);
  }
  // These customers stay in their lists and only their figures are hidden, which is how
  // ReturnCustomers finds them again.
  for (const List<int>* slots : {&Wagon().wait_customer, &Wagon().order_customer}) {
    for (const int slot : *slots) {
      const Ref<Character> customer = Manager::GetCharacter(slot);
      if (!customer) continue;
      customer->RemoveSpeech();
      customer->SetEnabled(false);
    }
  }
}

void StageWagon(Ref<Manager> m) {
  StageDog(m, Data::instance->main_id, TerritoryType::MakeoverWait, 0, Pose::Looking_1);
  int place = 0;
  for (const int id : Wagon().visit_parttimer) {
    // The place is raised before it is used, so the first visitor gets 1. With four visitors in
    // TOWN, places 1 and 2 are inside and 3 and 4 outside.
    const bool outside = WatchesFromOutside(m->area, ++place);
    StageDog(m, id, outside ? TerritoryType::Outside : TerritoryType::MakeoverWait, place,
             outside ? Pose::Looking_2 : Pose::Looking_1);
  }
  HideCustomers();
}

// Draws a random entry and removes it, so that no two draws share a place. The pool must not be
// empty.
int TakeAny(List<int>& pool) {
  const int taken = pool[Random::Range(0, pool.Count())];
  pool.Remove(taken);
  return taken;
}

// At the villa everybody draws a place.
void StageVilla(Ref<Manager> m) {
  List<int> dogs = Data::instance->villa_data.visit_list;
  List<int> places;
  // Counted before the main dog joins the list, and the upper end is included, so there is a place
  // for everybody: 12 visitors give places 0 to 12, which is 13 for 13 dogs. With 3 visitors there
  // are still 11 places to draw from.
  for (int place = 0; place <= std::max(dogs.Count(), kVillaLastMeasuringPlace); ++place) places.push_back(place);
  dogs.Insert(0, Data::instance->main_id);
  while (!dogs.empty()) {
    const int id = TakeAny(dogs);
    const int place = TakeAny(places);
    if (place <= kVillaLastWaitingPlace) {
      StageDog(m, id, TerritoryType::MakeoverWait, place, Pose::Looking_1);
    } else {
      StageDog(m, id, TerritoryType::Anonymous, place,
               place <= kVillaLastMeasuringPlace ? Pose::Looking_2 : Pose::Stay_1);
    }
  }
}

// A rest that the staging cut short is over.
void SendDogBack(Ref<Manager> m, int id, Purpose home, TerritoryType outside) {
  constexpr Array<StaffState, 5> kRests = {StaffState::EATING, StaffState::WAIT_CATERING, StaffState::SLEEPING,
                                           StaffState::SHOWER, StaffState::CREPE_EATING};
  const Ref<Character> dog = DogOnScreen(m, id);
  if (!dog) return;
  // Only the rests listed above are reset. A dog in another state, such as one at work, keeps it.
  if (kRests.Contains(Data::instance->worker[id].state)) Data::instance->SetState(id, StaffState::NONE);
  dog->SetPurpose(Purpose::None, -1, true);
  dog->SetTerritory(m->GetTerritory(outside));
  dog->SetPose(Pose::Stay_1);
  // The dog starts from this spot in the outside territory, and the home purpose with the Move
  // state then brings it in from there.
  dog->SetPurposePos(Purpose::CateringArrive);
  dog->SetPurpose(home);
  dog->SetState(CharacterState::Move);
  dog->SetGraphics();
}

// Gives null when the slot has no figure, and the callers skip that customer.
Ref<Character> ShowCustomer(int slot) {
  const Ref<Character> customer = Manager::GetCharacter(slot);
  if (!customer) return {};
  customer->SetEnabled(true);
  customer->SetPurpose(Purpose::None, -1, true);
  return customer;
}

// A customer who was still on the way to a counter is put straight there.
void ReturnToCounter(Ref<Manager> m, Ref<Character> customer, int slot) {
  const CustomerState state = Wagon().customers[slot].state;
  const int counter = CustomerManager::CounterOf(state);
  // A negative counter means that the customer is not bound for one. Somebody already waiting to
  // purchase stands in the right place, so only those still walking are moved.
  if (counter >= 0 && !CustomerManager::IsWaitPurchase(state)) {
    const Purpose purpose = CustomerManager::GetPurposeFromPlateID(counter);
    customer->SetTerritory(m->GetTerritory(TerritoryType::Outside));
    customer->node = customer->GetPurposePos(purpose);
    customer->SetPurposePos(purpose);
    customer->target.purpose = purpose;
    // The counter's node is marked as used, as if the customer had walked there, and the saved
    // state below moves on to its arrived form to agree with the new position.
    if (customer->node) customer->node->Use(customer);
    Data::instance->SetState(m->area, slot, CustomerManager::Arrived(state));
  }
  if (counter >= 0) customer->SetState(CharacterState::CrepeBuy);
  customer->SetPose(Pose::Stay_1);
  customer->SetDir(m->area <= Area::TOWN ? Dir::Right : Dir::Up);
  customer->SetGraphics();
}

void ReturnCustomers(Ref<Manager> m) {
  for (const int slot : Wagon().wait_customer) {
    const Ref<Character> customer = ShowCustomer(slot);
    if (!customer) continue;
    customer->SetPurposePos(Purpose::CustomerEnter);
    customer->SetPurpose(Purpose::CrepeWait);
  }
  for (const int slot : Wagon().order_customer) {
    if (const Ref<Character> customer = ShowCustomer(slot)) ReturnToCounter(m, customer, slot);
  }
  // The count has changed since Begin, which deleted the eating customers.
  UI::SetCustomerCount(m->area, CustomerManager::CountCustomer(m->area));
  Data::Save();
}

}  // namespace

// A scene that is not a Store is staged as the villa.
void Staging::Begin(Ref<Manager> m) { m->scene_type == SceneType::Store ? StageWagon(m) : StageVilla(m); }

void Staging::End(Ref<Manager> m) {
  const bool at_wagon = m->scene_type == SceneType::Store;
  List<int> dogs = at_wagon ? Wagon().visit_parttimer : Data::instance->villa_data.visit_list;
  dogs.Insert(0, Data::instance->main_id);
  for (const int id : dogs) {
    SendDogBack(m, id, at_wagon ? Purpose::Wagon : Purpose::Villa,
                at_wagon ? TerritoryType::Outside : TerritoryType::VillaOutside);
  }
  if (at_wagon) ReturnCustomers(m);
}

}  // namespace kobalune
