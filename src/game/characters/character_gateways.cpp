/*
 * Takes a walking figure through a pair of connected gateways from one territory to the next.
 * PassGateway handles both ends and tells them apart by figure.gateway, which EnterPassage sets to
 * the near side. From there the figure goes straight to the far side, or first to a relay node,
 * from which PassRelay sends it on. LeavePassage then looks up the rest of the way.
 */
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
  // The figure counts as being in the far territory from here on, while it is still crossing.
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
  // Has to come before CrossTo, because the check reads the territory that is being left.
  if (steps::IsInOpenSpring(figure.territory)) figure.ReleaseItem(ItemType::Onsen);
  if (far_side->territory->deny_vehicle) GetOffBike(figure);
  near_side->relay_node ? GoStraightOn(figure, near_side->relay_node) : CrossTo(figure, far_side);
}

void LeavePassage(Character& figure, Ref<RouteGateway> passed) {
  HasSlidingDoors() ? passed->CloseSlideDoor() : passed->CloseDoor();
  if (steps::IsInOpenSpring(figure.territory)) figure.AddItem(ItemType::Onsen);
  figure.gateway = passed;
  const Purpose purpose = figure.target.purpose;
  // The route held so far is the passed gateway itself, so the way to the target is looked up
  // afresh from the new territory. Without one, the figure takes a temporary node if its purpose
  // allows that, or else drops its target and idles.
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

}  // namespace

namespace steps {

void PassRelay(Character& figure) { CrossTo(figure, figure.route.As<RouteRelay>()->GetGateway(figure.gateway)); }

void PassGateway(Character& figure) {
  const Ref<RouteGateway> reached = figure.route.As<RouteGateway>();
  // Take connected gateways A and B: a figure that reaches A enters and remembers A. When it
  // reaches B, whose other end is A, it leaves.
  reached->ConnectGateway() == figure.gateway ? LeavePassage(figure, reached) : EnterPassage(figure, reached);
}

void SearchNearGateway(Character& figure) {
  const List<Ref<RouteGateway>>& gateways = figure.territory->gateways;
  const auto distance = [&](Ref<RouteGateway> way) { return Distance(figure.Position(), StandingPoint(figure, way)); };
  const auto nearest =
      std::min_element(gateways.begin(), gateways.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
  // Adds no way point where the territory has no gateways or the figure already stands at the
  // nearest one.
  if (nearest != gateways.end() && distance(*nearest) > 0) figure.target.Add(StandingPoint(figure, *nearest));
}

}  // namespace steps

}  // namespace kobalune
