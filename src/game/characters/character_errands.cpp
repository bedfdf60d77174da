/*
 * Gives a figure its errands and follows them up to what it does on arrival. The territory finds a
 * route for a purpose, `AimAt` stores route and target, and the figure sets off. `ArriveAtNode`
 * then walks on to a further node, looks for another place, or takes the node and calls
 * `NextBehavior`, which sets pose and state and starts any sound. `FurnitureEvent` skips the walk
 * and puts the figure straight on a spot. A node that is held in `node` is released before a new
 * errand or spot is taken.
 */
#include "game/characters/character_steps.h"
#include "game/characters/purpose_table.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/scene/manager.h"
#include "game/scene/route_gateway.h"
#include "game/scene/route_node.h"
#include "game/scene/sound.h"
#include "game/scene/sound_unit.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr int kFreePointTries = 20;

// Whether the figure is in the player's hand, or on a spot that it cannot step down from.
bool IsTiedUp(Character& figure) {
  // On furniture, a figure is tied only while its territory differs from `safety_territory`;
  // otherwise it may leave for a new errand.
  return figure.state == CharacterState::Carry ||
         (figure.IsFurnitureEvent() && figure.territory != figure.safety_territory);
}

void EndErrand(Character& figure) {
  figure.FinishFurnitureEvent();
  figure.ReleaseNode();
  figure.target.Clear();
  // Half of the figures idle after an errand, the others move on without a purpose.
  steps::OneIn(2) ? steps::Idle(figure) : figure.SetStateMove();
}

Pose PurposeToPose(Purpose purpose, Ref<RouteNode> node) {
  // The node's own pose wins. The purpose table fills in where the node lacks the purpose or names
  // no pose for it.
  const Pose at_node = node->Contains(purpose, -1) ? node->CharacterPose(purpose) : Pose::None;
  return at_node != Pose::None ? at_node : PurposeUnit::Of(purpose).pose;
}

// A figure that eats on a piece of furniture is drawn in front of it.
void TakeSortOffset(Character& figure, Purpose purpose) {
  const Ref<Furniture> piece = figure.node->GetFurniture();
  if (!piece) return;
  if (const Ref<FurnitureSpot> spot = piece->IsMySpot(figure.node)) figure.sort_offset = spot->SortOffset(purpose);
}

void OpenDoorForLunch(Ref<Manager> scene) {
  if (Data::instance->main_place != Place::WORK_AREA) return;
  // The spa has a sliding door in its outside territory; the other work areas open the wagon's.
  if (Data::instance->main_area == Area::SPA) return scene->GetTerritory(TerritoryType::Outside)->SlideDoor(true);
  scene->GetTerritory(TerritoryType::Wagon)->OpenDoor(true);
}

void LoopOwnSound(Character& figure, SeType type) {
  if (figure.sound) figure.sound->Play(type, true);
}

}  // namespace

Character::State Character::PurposeToState(Purpose purpose) { return PurposeUnit::Of(purpose).state; }

bool Character::IsAvailablePurpose(Purpose purpose, bool force) {
  // `force` allows the current purpose to be set again, but it does not free a figure that is tied
  // up.
  return !IsTiedUp(*this) && (force || purpose != target.purpose);
}

bool Character::SetPurpose(Purpose purpose, int node_id, bool force) {
  // False means that the purpose was refused or that no route was found.
  return IsAvailablePurpose(purpose, force) && _setPurpose(purpose, node_id, false);
}

bool Character::_setPurpose(Purpose purpose, int node_id, bool ignore_occupied) {
  if (purpose == Purpose::None) {
    EndErrand(*this);
    return true;
  }
  const Ref<Route> way = territory->GetRoute(purpose, node_id, Position(), nullptr, ignore_occupied);
  // Without a route this step is skipped, and the figure keeps its old errand and node.
  if (way) _setPurpose(purpose, node_id, way);
  return static_cast<bool>(way);
}

void Character::_setPurpose(Purpose purpose, int node_id, Ref<Route> way) {
  // Checked here as well, since not every way into this method passes `IsAvailablePurpose`.
  if (IsTiedUp(*this)) return;
  if (!IsEnabled()) SetEnabled(true);
  if (const auto prepare = PurposeUnit::Of(purpose).prepare) prepare(*this);
  FinishFurnitureEvent();
  // The old spot and node are given up before the new aim is set, so the figure does not block two
  // places.
  ReleaseNode();
  steps::AimAt(*this, purpose, node_id, way);
  SetStateMove(target.distination);
  if (const Ref<RouteGateway> aimed_at = way.As<RouteGateway>()) gateway = aimed_at;
}

void Character::SetPurposeAnywhere(Purpose purpose) {
  // This also runs when the purpose was refused as the current one. A figure that is tied up gets
  // no temporary node either.
  if (!SetPurpose(purpose)) SetTemporaryNode(purpose);
}

void Character::SetTemporaryNode(Purpose purpose) {
  Vec2 patch;
  // If no roomy patch turns up, the figure uses the place where it stands.
  SetTemporaryNode(purpose, GetRoomyPatch(kFreePointTries, patch) ? patch : Position());
}

void Character::SetTemporaryNode(Purpose purpose, Vec2 pos) {
  if (IsTiedUp(*this)) return;
  const Ref<RouteNode> patch = RouteNode::Temporary(m, m->Owner()->ToWorld(pos));
  RouteAction action;
  action.pose = PurposeUnit::Of(purpose).pose;
  // The node must know the purpose, as its pose and position are looked up by purpose on arrival.
  patch->AddPurpose(purpose, -1, nullptr, action);
  _setPurpose(purpose, -1, patch);
  // Must follow `_setPurpose`, which releases whatever `node` holds; set earlier, the new patch
  // would be released at once. Unlike an ordinary node, it is thus held during the walk.
  node = patch;
}

void Character::ReleaseNode() {
  // `node` is already null when `Release` runs, so a nested call would find nothing to release
  // twice.
  if (const Ref<RouteNode> held = std::exchange(node, nullptr)) held->Release(this, false);
  sort_offset = 0;
}

void Character::NextBehavior(Purpose purpose, Pose arrival_pose, Dir facing) {
  const PurposeUnit& unit = PurposeUnit::Of(purpose);
  if (unit.event != nullptr) unit.event(*this);
  wait_pose = unit.wait_pose;
  const auto settle = [&] {
    // The stay supplies pose, direction and duration; the next line then puts the purpose's own
    // state in its place.
    SetStateStay(arrival_pose != Pose::None ? arrival_pose : Pose::Stay_1, facing, unit.DrawStay());
    SetState(unit.state);
  };
  switch (unit.state) {
    case State::Stay:
    case State::Catering:
    case State::CrepeBuy:
      return settle();
    case State::Cooking:
      // A dog that is not the current one of the main area gets just the event and the wait pose.
      if (Manager::IsCurrent(Data::instance->main_area, id)) settle();
      return;
    case State::Lunch:
    case State::Sleep:
      settle();
      steps::SetPositionNode(*this, purpose);
      return LoopOwnSound(*this, unit.state == State::Lunch ? SeType::Eat : SeType::Snore);
    case State::CrepeEating:
      settle();
      steps::SetPositionNode(*this, purpose);
      // Played once, while lunch and sleep loop their sound on the figure's own sound unit.
      return Sound::PlaySe(SeType::Eat);
    case State::Shower:
      return steps::StartShower(*this, purpose, arrival_pose, facing);
    case State::CateringArrive:
      steps::SetStateCateringArrive(*this, arrival_pose, facing);
      return OpenDoorForLunch(m);
    case State::DeliveryArrive:
      return steps::SetStateDeliveryArrive(*this, arrival_pose, facing);
    // For these states the event and the wait pose are all that happens.
    default:
      return;
  }
}

void Character::FurnitureEvent(Ref<Furniture> furniture, Purpose purpose) {
  // A figure that is arriving with its catering is not drawn away by furniture.
  if (state == State::CateringArrive) return;
  ReleaseNode();
  const Ref<FurnitureSpot> spot = furniture->SetCharacter(this, purpose);
  if (!spot) {
    // The old node is already gone here. A crepe eater looks for another place or eats on a
    // temporary node; other purposes are dropped.
    if (purpose == Purpose::CrepeEating) SetPurposeAnywhere(purpose);
    return;
  }
  furniture_spot = spot;
  // Route and node are the same, because the figure is there without a walk.
  route = node = spot->node;
  SetPosition(node->CharacterPos(purpose));
  NextBehavior(purpose, PurposeToPose(purpose, node), node->CharacterDir(purpose, this));
}

namespace steps {

bool CanUseTemporary(Purpose purpose) {
  return purpose == Purpose::Lunch || purpose == Purpose::Sleep || purpose == Purpose::CrepeEating;
}

Vec2 StandingPoint(const Character& figure, Ref<Route> way) {
  // The point depends on where the figure is now, on its size and on the room around it, so it can
  // change between setting off and arriving.
  return way->GetPos(figure.Position(), figure.territory, figure.region->GetSize(),
                     [&figure](Vec2 point) { return figure.RoomAt(point); });
}

void AimAt(Character& figure, Purpose purpose, int node_id, Ref<Route> way) {
  figure.route = way;
  figure.target.SetPurpose(purpose, node_id, StandingPoint(figure, way), PurposeUnit::Of(purpose).target_expire);
}

void WalkOnTo(Character& figure, Ref<Route> way) {
  AimAt(figure, figure.target.purpose, figure.target.id, way);
  figure.SetStateMove(figure.target.distination);
}

void ArriveAtNode(Character& figure) {
  const Ref<RouteNode> node = figure.route.As<RouteNode>();
  const Purpose purpose = figure.target.purpose;
  const int node_id = figure.target.id;
  // A node on the way is passed without being occupied; purpose and id stay the same.
  if (const Ref<RouteNode> next = node->NextHop(purpose, node_id)) return WalkOnTo(figure, next);
  if (node->character != &figure && node->IsOccupied(&figure)) {
    // The search is forced because the purpose is still the current one. If it fails, lunch, sleep
    // and crepe eating go on at a temporary node; for other purposes nothing more is done here.
    if (!figure.SetPurpose(purpose, node_id, true) && CanUseTemporary(purpose)) figure.SetTemporaryNode(purpose);
    return;
  }
  // Both points are rounded, so tiny float differences do not count as a miss.
  const bool is_exact = Utils::Ceil3rd(StandingPoint(figure, node)) == Utils::Ceil3rd(figure.Position());
  // A target without a time limit (-1) is tried again if the figure missed the point, and the node
  // is taken from here only if that fails. With a limit, a near miss is accepted.
  if (figure.target.expire == -1 && !is_exact && figure.SetPurpose(purpose, node_id, true)) return;

  figure.node = node;
  node->Use(Ref<Character>(&figure));
  if (purpose == Purpose::CrepeEating || purpose == Purpose::Lunch) TakeSortOffset(figure, purpose);
  // The purpose was copied above, since clearing the target removes it before `NextBehavior` needs
  // it.
  figure.target.Clear();
  figure.gateway = nullptr;
  figure.NextBehavior(purpose, PurposeToPose(purpose, node), node->CharacterDir(purpose, &figure));
}

void EndInPlace(Character& figure) {
  const Purpose purpose = figure.target.purpose;
  figure.target.Clear();
  figure.ReleaseNode();
  figure.gateway = nullptr;
  // With no node to ask, the pose comes from the table and the figure keeps its direction.
  figure.NextBehavior(purpose, PurposeUnit::Of(purpose).pose, figure.dir);
}

void SetPositionNode(Character& figure, Purpose purpose) {
  // On a temporary node, or without one, the figure stays where it stands.
  if (figure.node && !figure.node->IsTemporary()) figure.SetPosition(figure.node->CharacterPos(purpose));
}

}  // namespace steps

}  // namespace kobalune
