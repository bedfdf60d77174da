#pragma once

#include "game/scene/route.h"

namespace kobalune {

class RouteNode;
class RouteRelay;

// One end of a passage between two territories. It knows which purposes lie beyond it.
class RouteGateway : public Route {
 public:
  RouteGateway() : Route(Type::Gateway) {}
  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager) override;

  bool Contains(Purpose purpose, int /*id*/) const override { return announced[purpose]; }
  Ref<RouteGateway> ConnectGateway() const { return connect_gateway; }

  // Tells every territory beyond this gateway that `node`, in `invoker`, has come or gone.
  void AddNode(Ref<RouteNode> node, Ref<Territory> invoker) { Announce(*node, invoker, true); }
  void RemoveNode(Ref<RouteNode> node, Ref<Territory> invoker) { Announce(*node, invoker, false); }

  void OpenDoor();
  void CloseDoor();
  void OpenSlideDoor();
  void CloseSlideDoor();

  Ref<Territory> territory;  // the one above it, unless authored
  Ref<RouteGateway> connect_gateway;
  Ref<RouteRelay> relay_node;
  Ref<Territory> door_territory;

 private:
  void Announce(const RouteNode& node, Ref<Territory> invoker, bool present);

  EnumArray<Purpose, bool> announced;
};

// A bend in the middle of a passage.
class RouteRelay : public Route {
 public:
  RouteRelay() : Route(Type::Relay) {}

  bool SetGateway(Ref<RouteGateway> gateway);
  // The end of the passage that is not `gateway`.
  Ref<RouteGateway> GetGateway(Ref<RouteGateway> gateway) const { return gateways[gateways[0] == gateway ? 1 : 0]; }

 private:
  List<Ref<RouteGateway>> gateways;
};

}  // namespace kobalune
