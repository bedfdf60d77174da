/*
 * Puts figures straight at the place that their purpose calls for, without a walk. SetPurposePos
 * picks the territory, then either only moves the figure to a node or has it hold that node as
 * well. Both ways rest on GetPurposePos, which follows gateways from the figure's territory until
 * it finds the node, and takes the figure's territory along.
 */
#include <fmt/format.h>

#include "game/characters/character_steps.h"
#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/kitchen/field_cooking.h"
#include "game/scene/manager.h"
#include "game/scene/route_gateway.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"
#include "game/staff/customer_manager.h"

namespace kobalune {
namespace {

constexpr int kMaxHops = 100;
constexpr Vec2 kMainCookPos{0, -0.3F};

void Enter(Character& figure, TerritoryType territory_type) {
  figure.SetTerritory(figure.m->GetTerritory(territory_type));
}

// Only moves the figure and leaves the node unclaimed. Without a route the position stays as it
// was and the result is null.
Ref<RouteNode> PutOnNode(Character& figure, Purpose purpose, int node_id) {
  const Ref<RouteNode> node = figure.GetPurposePos(purpose, node_id);
  if (node) figure.SetPosition(node->GetPos());
  return node;
}

// Puts the figure on the node and lets it hold it.
bool TakeNode(Character& figure, Purpose purpose, int node_id) {
  // The old node is given up before the search, so a figure that finds no new one ends up holding
  // none.
  figure.ReleaseNode();
  figure.node = PutOnNode(figure, purpose, node_id);
  if (figure.node) figure.node->Use(Ref<Character>(&figure));
  return static_cast<bool>(figure.node);
}

bool IsInKitchen(const Character& figure) { return static_cast<bool>(figure.m.As<FieldCooking>()); }

void PlaceAtCounter(Character& customer, Purpose purpose, int node_id) {
  if (IsInKitchen(customer)) {
    Enter(customer, TerritoryType::FieldOutside);
    TakeNode(customer, purpose, node_id);
    return;
  }
  Enter(customer, Data::instance->main_area == Area::SPA ? TerritoryType::OrderSpa : TerritoryType::Outside);
  if (!TakeNode(customer, purpose, node_id)) return;
  customer.SetDir(customer.node->CharacterDir(purpose, &customer));
  customer.SetGraphics();
}

bool IsWaitingAtCounter(const Character& figure) {
  // Customers are looked up only by a real id; -1 marks a figure that is not one.
  if (figure.customer_id == -1) return false;
  return CustomerManager::IsWaitPurchase(
      CustomerManager::GetCustomer(Data::instance->main_area, figure.customer_id).state);
}

TerritoryType PlateTerritory(Purpose plate) {
  // Relies on both enums listing the plates in the same unbroken order: Plate_3 lies two after
  // Plate_1, and so does its territory.
  return static_cast<TerritoryType>(ToInt(TerritoryType::Plate_1) + ToInt(plate) - ToInt(Purpose::Plate_1));
}

}  // namespace

Ref<RouteNode> Character::GetPurposePos(Purpose purpose, int node_id) {
  // The limit ends a search whose gateways lead round in a circle. A node two territories away is
  // found on the third pass, after two gateways.
  for (int hop = 0; hop < kMaxHops; ++hop) {
    const Ref<Route> way = territory->GetRoute(purpose, node_id, Position(), nullptr, false);
    if (!way) {
      Utils::Log(fmt::format("route null{}//////{}", id, EnumName(purpose)));
      return nullptr;
    }
    if (const Ref<RouteNode> found = way.As<RouteNode>()) return found;
    // Only the territory moves along; the position stays until the caller sets it.
    SetTerritory(way.As<RouteGateway>()->ConnectGateway()->territory);
  }
  Utils::Error(fmt::format("SetPurposePose no route: {}", EnumName(purpose)));
  return nullptr;
}

// Not a mere query, since the search can change the figure's territory. Without a route it gives
// the present position, so a distance measured to it is 0.
Vec2 Character::GetNodePos(Purpose purpose, int node_id) {
  const Ref<RouteNode> found = GetPurposePos(purpose, node_id);
  return found ? found->GetPos() : Position();
}

void Character::SetPurposePos(Purpose purpose, int node_id) {
  switch (purpose) {
    case Purpose::Cooking:
      // The main dog gets a fixed place, with no node and no change of territory.
      if (IsMainDog()) return SetPosition(kMainCookPos);
      Enter(*this, TerritoryType::WagonCooking);
      break;
    case Purpose::CrepeBuy_1:
    case Purpose::CrepeBuy_2:
    case Purpose::CrepeBuy_3:
      return PlaceAtCounter(*this, purpose, node_id);
    case Purpose::CustomerEnter:
      // A customer not yet waiting goes to the entry node of its present territory. A waiting one
      // is left where it is, except in the kitchen, where it is placed outside.
      if (!IsWaitingAtCounter(*this)) break;
      if (!IsInKitchen(*this)) return;
      Enter(*this, TerritoryType::FieldOutside);
      break;
    case Purpose::Plate_1:
    case Purpose::Plate_2:
    case Purpose::Plate_3:
      // Only a cooking worker holds its plate's node; others are merely set down there.
      if (Record().state != StaffState::COOKING) break;
      if (IsInKitchen(*this)) Enter(*this, PlateTerritory(purpose));
      TakeNode(*this, purpose, node_id);
      return;
    default:
      break;
  }
  PutOnNode(*this, purpose, node_id);
}

}  // namespace kobalune
