/*
 * Steers the staff dogs through a cycle of deciding, walking and picking. UpdateWorker waits until
 * a dog is idle, then either sends it away or gives it a spot; ReCreateRoute plans the relays and
 * StartLeg walks to the first. Each arrival comes back through ArrivedTarget, which starts the
 * next leg or picks and makes the dog idle again. The state of a dog lives in its WorkerInfo,
 * where target marks it as busy and way_out as leaving. A dog may also have a twin with the same
 * id, which is disabled while the dog works here and sent off when it goes home.
 */
#include "game/kitchen/field_harvest.h"

#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/kitchen/harvest.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/scene/territory_rect.h"
#include "game/staff/customer_manager.h"
#include "game/staff/item_type.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/common.h"

namespace kobalune {
namespace {

using WorkerInfo = FieldHarvest::WorkerInfo;

constexpr float kSecondsBetweenDecisions = 1;
constexpr Vec2 kAboveBasket{0, 0.2F};
// Dir::None means that the dog keeps the direction in which it arrived; see ArrivedTarget.
constexpr EnumArray<FoodType, Dir> kPickingDir = {{{Dir::Up, Dir::Up, Dir::None, Dir::None, Dir::None}}};

// The first of those nearest to a point of the world; none from an empty list.
Ref<Object> Nearest(const List<Ref<Object>>& objects, Vec2 point) {
  const auto nearer = [point](Ref<Object> a, Ref<Object> b) {
    return Distance(a->WorldPosition(), point) < Distance(b->WorldPosition(), point);
  };
  return objects.empty() ? Ref<Object>() : *std::min_element(objects.begin(), objects.end(), nearer);
}

// The place of the first element that passes the test, or -1.
template <class T, class Test>
int FirstIndex(const List<T>& list, Test test) {
  const auto found = std::find_if(list.begin(), list.end(), test);
  return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace

// The pointer goes into the workers list, so it holds only until an entry is added or removed.
// Callbacks therefore capture the dog and search again when they run.
WorkerInfo* FieldHarvest::SearchWorker(Ref<Character> dog) {
  const int index = FirstIndex(workers, [dog](const WorkerInfo& worker) { return worker.dog == dog; });
  return index != -1 ? &workers[index] : nullptr;
}

void FieldHarvest::MakeWorkers() {
  for (const StoreData& store : data->store_data) {
    for (const int id : store.visit_parttimer) {
      // Only staff whose recorded state places them in this very field get a dog here.
      if (Common::GetHarvestPlace(data->worker[id].state) != type) continue;
      _addCharacter(CharacterType::Dog, id, Purpose::None);
      const Ref<Character> twin = m->_getCharacter(CharacterType::Dog, id);
      if (!twin) continue;
      twin->SetPurposePos(FoodToPurpose(Crop()));
      twin->target.Clear();
      // Disabled after it has been put at the errand leading to this field, so the twin waits
      // there while the dog in the field does the work.
      twin->SetEnabled(false);
    }
  }
}

Ref<Character> FieldHarvest::_addCharacter(CharacterType kind, int id, Purpose purpose) {
  // Returning the known dog keeps a second call from adding another worker entry and another set
  // of callbacks.
  if (const Ref<Character> known = _getCharacter(kind, id)) return known;
  // A dog sent here from elsewhere starts at the exit and walks in. MakeWorkers passes None
  // instead, so its dogs appear at a random relay, as if they had been at work already.
  const bool arriving = purpose == FoodToPurpose(Crop());
  const Ref<Character> dog = Field::_addCharacter(kind, id, arriving ? Purpose::ExitHarvest : Purpose::AnonymousEnter);
  dogs.push_back(dog);
  dog->Dress(dog->Record().clothes);
  dog->FieldMask();
  dog->AddItemWithMask(ItemType::Basket);
  dog->SetGraphics();
  if (arriving) {
    dog->SetPurpose(Purpose::AnonymousEnter);
  } else {
    dog->SetPosition(relays.empty() ? dog->GetSafetyPoint(20) : PositionOf(relays[Random::Range(0, relays.Count())]));
  }
  // Starting with this field's crop as target food lets the first decision keep the dog here
  // without asking for a new errand.
  workers.push_back({dog, ParttimeManager::GetWorkerArea(id), Crop()});
  // Being carried changes where the dog stands, so the old route no longer fits. The target is
  // kept and only the way to it is planned again.
  dog->RegisterCarryEnd({this, [this, dog] { ReCreateRoute(*SearchWorker(dog)); }});
  if (state == State::Running) dog->SetGreetingSpeech(false);
  return dog;
}

void FieldHarvest::UpdateWorker(WorkerInfo& worker) {
  // A dog with a target is driven by its arrival events, and a carried one has to wait, so neither
  // uses up decision time.
  if (worker.target || worker.dog->state == CharacterState::Carry) return;
  if (worker.way_out == Purpose::None) {
    worker.worktime += Time::kDelta;
    if (worker.worktime < kSecondsBetweenDecisions) return;
    worker.worktime = 0;
    worker.way_out = ReasonToLeave(worker);
  }
  // Once set, way_out is never taken back here: later frames skip the timer and set the same
  // purpose again until the worker is removed.
  if (worker.way_out != Purpose::None) {
    worker.dog->SetPurpose(worker.way_out);
    return;
  }
  worker.target = ChooseSpot();
  ReCreateRoute(worker);
}

// The way home or to another field; none when the dog stays.
Purpose FieldHarvest::ReasonToLeave(WorkerInfo& worker) {
  const int id = worker.dog->id;
  if (ParttimeManager::IsStatusEmpty(id)) return Purpose::ExitHarvest;
  if (ParttimeManager::CheckHarvestList(id)) {
    // The answer is kept until a pick succeeds, so a dog that finds its spot unripe tries the same
    // crop again. If the answer is NONE, FoodToPurpose turns it into the way home.
    if (worker.target_food == FoodType::NONE) worker.target_food = CustomerManager::GetHarvestFood(worker.area_id);
    return worker.target_food == Crop() ? Purpose::None : FoodToPurpose(worker.target_food);
  }
  if (!ParttimeManager::IsOnlyHarvest(id)) return Purpose::ExitHarvest;
  // The sum relies on the STAY_FARM states following the order of FoodType.
  data->SetState(id, static_cast<StaffState>(ToInt(StaffState::STAY_FARM_STRAWBERRY) + ToInt(Crop())));
  return Purpose::None;
}

// Falls back on all the spots when none is ripe, so dogs keep walking about; Pick then deals with
// a failed reap. The field must have at least one spot.
Ref<Harvest> FieldHarvest::ChooseSpot() const {
  List<Ref<Harvest>> ripe = harvests;
  ripe.RemoveIf([](Ref<Harvest> spot) { return spot->state != Harvest::eState::RIPE; });
  const List<Ref<Harvest>>& choice = ripe.empty() ? harvests : ripe;
  return choice[Random::Range(0, choice.Count())];
}

// The area in which the dog stands, or else the one of the nearest relay; -1 when there is neither.
int FieldHarvest::AreaOf(Ref<Character> dog) {
  const int inside = FirstIndex(GetDefaultTerritory()->territory_inside,
                                [dog](Ref<TerritoryRect> rect) { return rect->IsAvailable(dog->GetRegionCorner()); });
  // The index is -1 outside every rectangle, and the ground may have more rectangles than there
  // are areas; both cases go on to the nearest relay.
  if (harvest_areas.HasIndex(inside)) return inside;
  const Ref<Object> relay = Nearest(relays, dog->Owner()->WorldPosition());
  return FirstIndex(harvest_areas, [relay](const HarvestArea& part) { return part.entrance.Contains(relay); });
}

// Row by row towards the spot, through each area's entrance that is nearest to it.
void FieldHarvest::FindTargetRoute(WorkerInfo& worker) {
  worker.route.clear();
  const int goal =
      FirstIndex(harvest_areas, [&worker](const HarvestArea& part) { return part.harvest.Contains(worker.target); });
  const int start = AreaOf(worker.dog);
  // With 2 columns, going from area 0 to area 5 gives 5 / 2 - 0 / 2 = 2 rows. The loop then visits
  // areas 0, 2 and 4, staying in the starting column, and the last leg crosses from there to the
  // spot. Within one row the route stays empty and the dog walks straight to the spot.
  const int rows = goal / area_columns - start / area_columns;
  if (start == -1 || goal == -1 || rows == 0) return;
  for (int row = 0; row <= std::abs(rows); ++row) {
    const int passed = start + (rows > 0 ? row : -row) * area_columns;
    // The last row can be short: with 2 columns and 5 areas, the way from 1 to 4 passes 1, 3 and
    // 5, and 5 does not exist.
    if (!harvest_areas.HasIndex(passed)) continue;
    const Ref<Object> entrance = Nearest(harvest_areas[passed].entrance, worker.target->TargetPos());
    if (entrance) worker.route.push_back(entrance);
  }
}

void FieldHarvest::ReCreateRoute(WorkerInfo& worker) {
  if (!worker.target) return;
  // Drops the node and arrival event of the old leg first, so that a dog never has two legs at
  // once.
  EndLeg(worker);
  FindTargetRoute(worker);
  StartLeg(worker);
}

void FieldHarvest::StartLeg(WorkerInfo& worker) {
  const Ref<Character> dog = worker.dog;
  const Vec2 goal = worker.route.empty() ? worker.target->TargetPos() : worker.route.front()->WorldPosition();
  worker.target_node = RouteNode::Temporary(this, goal);
  // The dog's id ties the node to this dog, as several dogs may be chasing on the same ground.
  worker.target_node->AddPurpose(Purpose::Chase, dog->id, {}, {.dir = kPickingDir[Crop()], .pose = Pose::Stay_2});
  GetDefaultTerritory()->SetRoute(worker.target_node);
  // Node and event are both in place before the purpose is set, because that is what starts the
  // walk.
  dog->RegisterEventChase({this, [this, dog] { ArrivedTarget(*SearchWorker(dog)); }});
  dog->SetPurpose(Purpose::Chase, dog->id, true);
}

void FieldHarvest::EndLeg(WorkerInfo& worker) {
  worker.dog->RemoveEventChase();
  if (worker.target_node) GetDefaultTerritory()->RemoveRoute(worker.target_node);
  DestroyOwner(std::exchange(worker.target_node, {}));
}

void FieldHarvest::ArrivedTarget(WorkerInfo& worker) {
  EndLeg(worker);
  // A route that is not empty means that the dog has reached its front relay, not the spot. Two
  // relays thus make three legs, and the third arrival picks.
  if (!worker.route.empty()) {
    worker.route.RemoveAt(0);
    return StartLeg(worker);
  }
  Pick(worker);
  // Cleared only after Pick, which still needs the spot. From here on UpdateWorker counts towards
  // the next decision.
  worker.target = {};
  const Dir facing = kPickingDir[Crop()];
  worker.dog->SetStateStay(Pose::Stay_2, facing != Dir::None ? facing : worker.dog->dir, -1);
}

void FieldHarvest::Pick(WorkerInfo& worker) {
  const Ref<Character> dog = worker.dog;
  // DoReap stands second so that a spot is not reaped for a dog whose harvest list check fails.
  if (!ParttimeManager::CheckHarvestList(dog->id) || !worker.target->DoReap()) {
    if (!Common::IsStayHarvest(dog->Record().state)) dog->SetFullSpeech();
    return;
  }
  ShowPick(dog, dog->Position() + kAboveBasket, dog->Position(), {});
  // The basket is filled at once; the flight is only for show and has no landing callback.
  data->AddBasket(dog->id, Crop());
  data->AddCharacterCleanliness(dog->id, -CharacterData::CLEANLINESS_COST);
  worker.target_food = FoodType::NONE;
}

void FieldHarvest::GoOtherFarm(Ref<Character> dog) {
  workers.RemoveIf([dog](const WorkerInfo& worker) { return worker.dog == dog; });
  RemoveCharacter(dog->id);
}

void FieldHarvest::ArrivedExitHarvest(Ref<Character> dog) {
  // A dog without a worker entry is ignored, so a repeated call cannot send the twin home twice.
  if (SearchWorker(dog) == nullptr) return;
  GoOtherFarm(dog);
  SendTwinHome(dog->id);
}

// A dog of another area has no twin, and goes on in counted turns.
void FieldHarvest::SendTwinHome(int worker_id) {
  const Ref<Character> twin = m->_getCharacter(CharacterType::Dog, worker_id);
  if (!twin) return;
  twin->SetPurpose(Purpose::Wagon, -1, true);
  data->SetState(worker_id, StaffState::NONE);
}

}  // namespace kobalune
