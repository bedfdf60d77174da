/*
 * Answers where a figure should go next for an errand: to a node in this territory, or else
 * through a gateway towards another. Gateways are told of this territory's nodes by SpredRoute and
 * SetRoute, and RemoveRoute takes a node back, so nodes must be added and removed through these
 * for the gateways to match. Eating customers may be sent elsewhere by ChooseEatingGateway.
 */
#include "game/scene/territory.h"

#include <limits>
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"
#include "game/scene/route_gateway.h"
#include "game/scene/route_node.h"

namespace kobalune {
namespace {

// The first of the accepted points among those nearest to `from`, to the hundredth.
template <class Point, class Accept>
Ref<Route> Nearest(const List<Ref<Point>>& points, Vec2 from, Ref<Territory> territory, Accept accept) {
  Ref<Route> nearest;
  int least = std::numeric_limits<int>::max();
  for (const Ref<Point>& point : points) {
    if (!point || !accept(*point)) continue;
    // The cast cuts off the rest, so distances of 1.234 and 1.239 both become 123 and the earlier
    // point in the list wins.
    const int hundredths = static_cast<int>(Distance(from, point->GetPos(from, territory)) * 100);
    if (hundredths >= least) continue;
    least = hundredths;
    nearest = point;
  }
  return nearest;
}

// The sky terrace announces its nodes even while it lies under the rocks.
bool IsClosed(const Territory& territory) {
  return territory.type == TerritoryType::SkyTerrace && Data::instance->sky_terrace_release != 1;
}

// True five times in eleven.
bool TakesTheFartherWay() { return Random::Range(0, 11) >= 6; }

}  // namespace

void Territory::InitRoute() {
  for (const Ref<Route>& point : Owner()->Gather<Route>()) point->Init(m);
  nodes = Owner()->Gather<RouteNode>();
  gateways = Owner()->Gather<RouteGateway>();
}

void Territory::SpredRoute() {
  nodes.RemoveIf([](Ref<RouteNode> node) { return !node; });
  for (const Ref<RouteGateway>& gateway : gateways) {
    for (const Ref<RouteNode>& node : nodes) gateway->AddNode(node, this);
  }
}

void Territory::SetRoute(Ref<RouteNode> node) {
  Utils::CheckAdd(nodes, node);
  for (const Ref<RouteGateway>& gateway : gateways) gateway->AddNode(node, this);
}

void Territory::RemoveRoute(Ref<RouteNode> node) {
  nodes.Remove(node);
  if (!node || gateways.empty()) return;
  for (const Ref<RouteGateway>& gateway : gateways) gateway->RemoveNode(node, this);
  // Other nodes may serve the same purposes.
  for (const Ref<Territory>& territory : m->territories) territory->SpredRoute();
}

bool Territory::IsDenyTerritory(Purpose purpose, Type entered) {
  return purpose == Purpose::CrepeEating &&
         (entered == Type::Wagon || entered == Type::Shop || entered == Type::DenyCrepeEating);
}

Ref<Route> Territory::GetRoute(Purpose purpose, int node_id, Vec2 from, Ref<RouteGateway> prev_gw,
                               bool ignore_occupied) {
  if (purpose == Purpose::None) {
    Utils::Error("GetRoute() purpose Error");
    return nullptr;
  }
  const Ref<Route> node = Nearest(nodes, from, this, [&](const RouteNode& candidate) {
    // ignore_occupied lifts the test for nodes only; the gateways below are not asked about
    // occupancy.
    return candidate.Contains(purpose, node_id) && (ignore_occupied || !candidate.IsOccupied());
  });
  // A fitting node here wins over a gateway, however much nearer the gateway is.
  if (node) return node;
  const Ref<Route> gateway = Nearest(gateways, from, this, [&](const RouteGateway& candidate) {
    // Leaving out prev_gw keeps a figure from turning straight back through the gateway it came
    // by. Contains comes first, so connect_gateway is needed only on gateways that serve the
    // errand.
    return candidate.Contains(purpose, node_id) && prev_gw != &candidate &&
           !IsDenyTerritory(purpose, candidate.connect_gateway->territory->type) &&
           !IsClosed(*candidate.connect_gateway->territory);
  });
  return purpose == Purpose::CrepeEating ? ChooseEatingGateway(gateway) : gateway;
}

// The spa and the mountains spread their eating customers over their terraces.
Ref<Route> Territory::ChooseEatingGateway(Ref<Route> nearest) {
  const Data& data = *Data::instance;
  const auto gateway = [this](std::string_view name) { return Owner()->Child("Route")->Get<Route>(name); };
  // A last resort for the order area, used when no gateway was accepted.
  if (data.main_area == Area::SPA && type == Type::OrderSpa && !nearest) return gateway("GatewayCustomerWait");
  if (type != Type::Outside) return nearest;
  if (data.main_area == Area::SPA) {
    // Before the onsen is released the draw is skipped and everyone gets GatewayTerrace;
    // afterwards about 5 in 11 get GatewaySpa.
    return gateway(data.onsen_release != 0 && TakesTheFartherWay() ? "GatewaySpa" : "GatewayTerrace");
  }
  if (data.main_area == Area::MOUNTAINOUS && data.sky_terrace_release == 1 && TakesTheFartherWay()) {
    // The remaining 6 in 11 keep the nearest gateway, which may be empty.
    return gateway("GatewayTerrace");
  }
  return nearest;
}

}  // namespace kobalune
