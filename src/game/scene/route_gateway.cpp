/*
 * Spreads the purposes of a node through the linked territories, so that a gateway can answer
 * whether a purpose lies beyond it, and passes door requests on to the door's territory. Both ends
 * of a passage register with the relay between them, if there is one.
 */
#include "game/scene/route_gateway.h"

#include "game/data/utils.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"

namespace kobalune {

KOBALUNE_COMPONENT(RouteGateway);
KOBALUNE_COMPONENT(RouteRelay);

void RouteGateway::Declare(Fields& fields) {
  Route::Declare(fields);
  // Set before the field is read, so that an authored territory replaces it.
  territory = Owner()->GetAbove<Territory>();
  fields("territory", territory);
  fields("connect_gateway", connect_gateway);
  fields("relay_node", relay_node);
  fields("door_territory", door_territory);
}

void RouteGateway::Init(Ref<Manager> manager) {
  Route::Init(manager);
  if (!relay_node) return;
  relay_node->Init(manager);
  relay_node->SetGateway(this);
}

// The far end of the passage learns that the way back leads to the node, and tells its other neighbours.
void RouteGateway::Announce(const RouteNode& node, Ref<Territory> invoker, bool present) {
  // The spread stops where it would re-enter the node's own territory.
  if (!connect_gateway || connect_gateway->territory == invoker) return;
  for (const RouteNode::Unit& unit : node.units) {
    // A purpose without a slot in the array is skipped.
    if (announced.HasIndex(unit.purpose)) connect_gateway->announced[unit.purpose] = present;
  }
  for (const Ref<RouteGateway>& onward : connect_gateway->territory->gateways) {
    // Gateways that lead straight back are left out. For a node in A with passages A-B and B-C,
    // B's gateway to A is marked first, then C's gateway to B.
    if (onward->connect_gateway && onward->connect_gateway->territory != territory) {
      onward->Announce(node, invoker, present);
    }
  }
}

void RouteGateway::OpenDoor() {
  if (door_territory) door_territory->OpenDoor(true);
}

void RouteGateway::CloseDoor() {
  if (door_territory) door_territory->OpenDoor(false);
}

void RouteGateway::OpenSlideDoor() {
  if (door_territory) door_territory->SlideDoor(true);
}

void RouteGateway::CloseSlideDoor() {
  if (door_territory) door_territory->SlideDoor(false);
}

bool RouteRelay::SetGateway(Ref<RouteGateway> gateway) {
  // GetGateway picks between indexes 0 and 1, so a third end could never be found.
  if (gateways.Count() == 2) {
    Utils::Error("Already registered Two Gateways");
    return false;
  }
  gateways.push_back(gateway);
  return true;
}

}  // namespace kobalune
