#include "game/characters/character_steps.h"
#include "game/data/data.h"
#include "game/scene/route_gateway.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

bool HasSlidingDoors() { return Data::instance->main_area == Area::SPA; }

// A passage is crossed in one straight line.
void GoStraightOn(Character& figure, Ref<Route> way) {
  steps::AimAt(figure, figure.target.purpose, figure.target.id, way);
  figure.target.Add(figure.target.distination);
  steps::FaceNextWayPoint(figure);
}

void CrossTo(Character& figure, Ref<RouteGateway> far_side) {
  figure.SetTerritory(far_side->territory);
  GoStraightOn(figure, far_side);
}

void GetOffBike(Character& figure) {
  const ItemType bike = figure.HasVehicleItem();
  if (bike == ItemType::CateringBike) figure.CateringBikeOff();
  if (bike == ItemType::DeliveryBike) figure.DeliveryBikeOff();
}

void EnterPassage(Character& figure, Ref<RouteGateway> near_side) {
  const Ref<RouteGateway> far_side = near_side->ConnectGateway();
  figure.gateway = near_side;
  HasSlidingDoors() ? near_side->OpenSlideDoor() : near_side->OpenDoor();
  if (steps::IsInOpenSpring(figure.territory)) figure.ReleaseItem(ItemType::Onsen);
  if (far_side->territory->deny_vehicle) GetOffBike(figure);
  near_side->relay_node ? GoStraightOn(figure, near_side->relay_node) : CrossTo(figure, far_side);
}

void LeavePassage(Character& figure, Ref<RouteGateway> passed) {
  HasSlidingDoors() ? passed->CloseSlideDoor() : passed->CloseDoor();
  if (steps::IsInOpenSpring(figure.territory)) figure.AddItem(ItemType::Onsen);
  figure.gateway = passed;
  const Purpose purpose = figure.target.purpose;
  figure.route = figure.territory->GetRoute(purpose, figure.target.id, figure.Position(), passed, false);
  if (const Ref<Route> way = figure.route) {
    if (const Ref<RouteGateway> next = way.As<RouteGateway>()) figure.gateway = next;
    return steps::WalkOnTo(figure, way);
  }
  if (steps::CanUseTemporary(purpose)) return figure.SetTemporaryNode(purpose);
  figure.target.Clear();
  figure.gateway = nullptr;
  steps::Idle(figure);
}

void SetGatewayForced(Character& figure, Ref<RouteGateway> gateway, Ref<Route> way) {
  figure.target.distination = steps::StandingPoint(figure, gateway);
  figure.SetTerritory(gateway->territory);
  figure.route = way;
  figure.gateway = gateway;
  figure.target.Add(figure.target.distination);
}

}  // namespace

namespace steps {

void PassRelay(Character& figure) { CrossTo(figure, figure.route.As<RouteRelay>()->GetGateway(figure.gateway)); }

void PassGateway(Character& figure) {
  const Ref<RouteGateway> reached = figure.route.As<RouteGateway>();
  reached->ConnectGateway() == figure.gateway ? LeavePassage(figure, reached) : EnterPassage(figure, reached);
}

void SearchNearGateway(Character& figure) {
  const Ref<RouteGateway> last = figure.gateway;
  const Target& errand = figure.target;
  if (!last || errand.purpose == Purpose::None) return;
  const Ref<Route> way = last->territory->GetRoute(errand.purpose, errand.id, figure.Position(), nullptr, false);
  if (way && way != last) return SetGatewayForced(figure, last, last);
  if (last->relay_node) SetGatewayForced(figure, last->relay_node->GetGateway(last), last);
}

}  // namespace steps

}  // namespace kobalune
