/*
 * Moves the staff dogs of the flyer street through three states: a NEUTRAL dog looks for a
 * passer-by about once a second, one in WORK chases its target, and one in EXIT walks home. A
 * chase follows a temporary route node attached to the passer, and NoticeTarget turns the touch
 * into a handed-out flyer. The main dog shares the worker list but is left out of this cycle. When
 * a copy has left, its twin in the play scene is sent to the wagon.
 */
#include "game/kitchen/field_flyer.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/staff/item_type.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/common.h"

namespace kobalune {
namespace {

using WorkerInfo = FieldFlyer::WorkerInfo;

constexpr float kSecondsBetweenSearches = 1;

}  // namespace

WorkerInfo* FieldFlyer::SearchWorker(Ref<Character> dog) {
  for (WorkerInfo& worker : workers) {
    if (worker.dog == dog) return &worker;
  }
  return nullptr;
}

void FieldFlyer::MakeWorkers() {
  for (const int id : data->store_data[area].visit_parttimer) {
    if (!Common::IsFlyer(data->worker[id].state)) continue;
    _addCharacter(CharacterType::Dog, id, Purpose::FlyerPoint);
    const Ref<Character> twin = m->_getCharacter(CharacterType::Dog, id);
    if (!twin) continue;
    twin->SetPurposePos(Purpose::Flyers);
    twin->target.Clear();
    twin->ReleaseItem();
    twin->SetEnabled(false);
  }
}

Ref<Character> FieldFlyer::_addCharacter(CharacterType kind, int id, Purpose purpose) {
  if (const Ref<Character> known = _getCharacter(kind, id)) return known;
  const Ref<Character> dog = Field::_addCharacter(kind, id, purpose);
  dogs.push_back(dog);
  dog->Dress(dog->Record().clothes);
  dog->FieldMask();
  dog->AddItemWithMask(ItemType::Flyers);
  dog->SetGraphics();
  // One who comes in at the flyers' spot walks on to FlyerPoint. One who starts at FlyerPoint is
  // shifted a little at random, so that several dogs do not stand on one spot.
  if (purpose == Purpose::Flyers) {
    dog->SetPurpose(Purpose::FlyerPoint);
  } else {
    const float x = Random::Range(-0.2F, 0.2F);
    Nudge(dog, {x, Random::Range(-0.4F, 0.2F)});
  }
  workers.push_back({dog});
  return dog;
}

void FieldFlyer::UpdateWorkers() {
  for (WorkerInfo& worker : workers) {
    if (worker.dog == main_dog || worker.dog->state == CharacterState::Carry) continue;
    // A dog loses its errand when the player picks it up.
    if (worker.state == WorkerInfo::eState::EXIT) worker.dog->SetPurpose(Purpose::Flyers);
    // RemoveTarget makes the dog NEUTRAL, so its search time starts to run in this same pass.
    if (worker.state == WorkerInfo::eState::WORK && worker.dog->GetPurpose() == Purpose::None) RemoveTarget(worker);
    if (worker.state != WorkerInfo::eState::NEUTRAL) continue;

    worker.worktime += Time::kDelta;
    if (worker.worktime < kSecondsBetweenSearches) continue;
    // Reset before the chase begins, so a dog waits a full second again after each errand.
    worker.worktime = 0;
    // This call also sets the staff state, so it has to come before the test for STAY_FLYER below.
    if (!IsContinueFlyer(worker)) {
      worker.state = WorkerInfo::eState::EXIT;
      worker.dog->SetPurpose(Purpose::Flyers);
    } else if (worker.dog->Record().state != StaffState::STAY_FLYER) {
      ChaseNearestPasser(worker);
    }
  }
}

bool FieldFlyer::IsContinueFlyer(const WorkerInfo& worker) {
  const int id = worker.dog->id;
  // Such a dog leaves without regard to the rule of one at a time at the end.
  if (ParttimeManager::IsStatusEmpty(id)) return false;
  if (ParttimeManager::IsContinuedFlyers(area, id)) {
    // This also replaces a STAY_FLYER from an earlier check, so the dog may chase again.
    data->SetState(id, StaffState::FLYER);
    return true;
  }
  if (ParttimeManager::IsOnlyFlyers(id)) {
    data->SetState(id, StaffState::STAY_FLYER);
    worker.dog->SetPurpose(Purpose::FlyerPoint);
    return true;
  }
  // Only one dog leaves at a time.
  return std::any_of(workers.begin(), workers.end(),
                     [](const WorkerInfo& other) { return other.state == WorkerInfo::eState::EXIT; });
}

void FieldFlyer::ChaseNearestPasser(WorkerInfo& worker) {
  const Ref<Character> dog = worker.dog;
  const auto distance = [dog](Ref<Character> other) { return Distance(other->Position(), dog->Position()); };
  Ref<Character> nearest;
  for (const PasserInfo& passer : passers) {
    if (passer.IsReceiver() || passer.character->GetTerritory() != dog->GetTerritory()) continue;
    // On a tie the earlier passer wins: with distances 0.5, 0.3 and 0.3, the second is chosen. Two
    // dogs may pick the same one, and PostFlyer then releases both.
    if (!nearest || distance(passer.character) < distance(nearest)) nearest = passer.character;
  }
  // The dog stays NEUTRAL and looks again a second later.
  if (!nearest) return;

  worker.state = WorkerInfo::eState::WORK;
  worker.target_id = nearest->customer_id;
  worker.target_node = RouteNode::Temporary(this, nearest->Owner()->WorldPosition());
  // As a child of the figure the node moves along with it, so the dog follows the passer and not
  // the place where it was seen.
  worker.target_node->Owner()->SetParentKeepingWorld(nearest->Owner());
  worker.target_node->AddPurpose(Purpose::Chase, dog->id, {}, {.pose = Pose::Stay_1});
  GetDefaultTerritory()->SetRoute(worker.target_node);
  // The purpose carries the dog's id, so that two dogs after one passer each go to their own node.
  // The node has to be on the route by now.
  dog->SetPurpose(Purpose::Chase, dog->id, true);
}

bool FieldFlyer::NoticeTarget(Ref<Character> dog, int passer_id) {
  const WorkerInfo* worker = SearchWorker(dog);
  PasserInfo* passer = SearchPasser(passer_id);
  // A dog with target 5 that touches passer 3 on the way gives nothing and gets false.
  if (worker == nullptr || passer == nullptr || worker->target_id != passer_id) return false;
  PostFlyer(dog, *passer);
  return true;
}

void FieldFlyer::RemoveTarget(WorkerInfo& worker) {
  // The route lets go of the node before it is destroyed, and the exchange leaves the worker
  // without a reference to it.
  if (worker.target_node) GetDefaultTerritory()->RemoveRoute(worker.target_node);
  DestroyOwner(std::exchange(worker.target_node, {}));
  worker.target_id = -1;
  worker.state = WorkerInfo::eState::NEUTRAL;
}

void FieldFlyer::RemoveTargetAll(int passer_id) {
  for (WorkerInfo& worker : workers) {
    if (worker.target_id != passer_id) continue;
    // The purpose leads to the node that RemoveTarget destroys, so it is dropped first.
    worker.dog->SetPurpose(Purpose::None);
    RemoveTarget(worker);
  }
}

void FieldFlyer::ArriveAtFlyers(Ref<Character> dog) {
  if (dog == main_dog || SearchWorker(dog) == nullptr) return;
  // With its EXIT entry gone, IsContinueFlyer no longer holds the other dogs back, and the next
  // may leave.
  workers.RemoveIf([dog](const WorkerInfo& worker) { return worker.dog == dog; });
  RemoveCharacter(dog->id);
  SendTwinHome(dog->id);
}

void FieldFlyer::SendTwinHome(int worker_id) {
  data->SetState(worker_id, StaffState::NONE);
  const Ref<Character> twin = m->_getCharacter(CharacterType::Dog, worker_id);
  if (!twin) return;
  twin->SetPurpose(Purpose::Wagon, -1, true);
  twin->AddItem(ItemType::Flyers);
}

}  // namespace kobalune
