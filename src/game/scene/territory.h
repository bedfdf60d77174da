#pragma once

#include "engine/engine.h"
#include "game/data/corner.h"
#include "game/furniture/furniture_type.h"
#include "game/scene/purpose.h"
#include "game/scene/territory_type.h"

namespace kobalune {

class Character;
class Furniture;
class FurnitureParts;
class LightObject;
class Manager;
class Route;
class RouteGateway;
class RouteNode;
class SortObject;
class TerritoryRect;

// An area of a scene or screen: ground to stand on, part of the route network, and a slot in the draw order.
class Territory : public Component {
 public:
  using Type = TerritoryType;

  void Declare(Fields& fields) override;
  void OnMessage(Message& message) override;
  virtual void Init(Ref<Manager> manager);
  void UnlockSkyTerrace();

  // Members.
  virtual void AddCharacter(Ref<Character> figure);
  virtual void RemoveCharacter(Ref<Character> figure);
  void AddFurniture(Ref<Furniture> piece);
  void RemoveFurniture(Ref<Furniture> piece);
  // Hands the role of the required bed or shower on; false when there is no other to take it.
  bool RemoveRequiredFurniture(Ref<Furniture> piece);
  Ref<Furniture> SearchReplacementFurniture(FurnitureType furniture_type) const;

  // Lights and doors.
  void AddLightObject(const List<Ref<LightObject>>& lights);
  void RemoveLightObject(const List<Ref<LightObject>>& lights);
  void SetEnabledLightObject(bool on);
  void ShutdownLightObject();
  virtual void OpenDoor(bool /*open*/) {}
  virtual void SlideDoor(bool open);

  // What is drawn, and in which order (territory_order.cpp). Both passes give the next free order.
  void AddFurnitureParts(FurnitureType furniture_type, Ref<SortObject> parts);
  void RemoveFurnitureParts(FurnitureType furniture_type, Ref<SortObject> parts);
  void AddFurnitureShadow(Ref<FurnitureParts> parts);
  void RemoveFurnitureShadow(Ref<FurnitureParts> parts);
  void AddShadowOutside(Ref<Renderer> shadow);
  void RemoveShadowOutside(Ref<Renderer> shadow);
  void AddBg(Ref<Renderer> renderer);
  void RemoveBg(Ref<Renderer> renderer);
  void AddSortObject(Ref<SortObject> object) { sort_object.push_back(object); }
  void RemoveSortObject(Ref<SortObject> object) { sort_object.Remove(object); }
  Ref<Object> GetBg() const { return bg; }
  Ref<Territory> GetOilControlTerritory() { return oil_control_territory ? oil_control_territory : this; }
  virtual int SetOrderInLayer(int order_in_layer);
  // Numbers what stands in front of the bottom line `host`, down to the next one.
  int SetPostOrderInLayer(Ref<Territory> host, int order_in_layer);

  // Where things may stand (territory_placement.cpp). Boxes are in the scene manager's space.
  const Corner& OutlineTerritory() const;
  bool IsAvailable(Ref<Character> figure, const Corner& box) const;
  bool IsAvailableForCarry(Ref<Character> figure, const Corner& box) const;
  bool IsAvailable(Ref<Furniture> piece, const Corner& box) const;
  Ref<Furniture> OverlapFurniture(const Corner& box) const { return OverlapPointFurniture(box, {}); }
  Ref<Furniture> OverlapFurniture(Ref<Furniture> piece) const;
  Ref<Furniture> OverlapPointFurniture(const Corner& box, Ref<Furniture> ignores) const;
  void SetDisabledTerritory();
  void ResetTerritoryCorner();

  // The route network (territory_routes.cpp).
  void SpredRoute();
  void SetRoute(Ref<RouteNode> node);
  void RemoveRoute(Ref<RouteNode> node);
  // The nearest free node for the errand, or else the nearest gateway towards one other than `prev_gw`.
  Ref<Route> GetRoute(Purpose purpose, int node_id, Vec2 from, Ref<RouteGateway> prev_gw = {},
                      bool ignore_occupied = false);
  static bool IsDenyTerritory(Purpose purpose, Type entered);

  Ref<Manager> m;
  Type type = Type::Normal;
  int id = -1;          // its place in the order of `sort_id`; saved furniture refers to it
  int sort_id = -1;     // `id` unless authored
  int least_order = 0;  // it is drawn at this order or above, however few come before it
  bool deny_vehicle = false;
  List<Ref<Territory>> bottom_line_territories;  // what stands lower than one of these is drawn after it
  Ref<TerritoryRect> outline;
  List<Ref<TerritoryRect>> territory_inside;
  List<Ref<TerritoryRect>> territory_outside;
  List<Ref<RouteGateway>> gateways;
  List<Ref<RouteNode>> nodes;
  List<Ref<Furniture>> furnitures;
  List<Ref<Character>> characters;
  List<Ref<LightObject>> lightings;

  // The draw lists, from back to front.
  List<Ref<Renderer>> bg_object;
  List<Ref<SortObject>> carpet_list;
  List<Ref<Renderer>> shadows;
  List<Ref<SortObject>> sort_object;
  List<Ref<Renderer>> light_object;

 protected:
  // Makes everything below `bg` the background, in its present order.
  void GatherBg();

  Ref<Object> bg;
  Template bg_prefab;

 private:
  void InitRects();
  void InitRoute();
  void InitLights();
  void InitBottomLines();
  void SwitchLights(void (LightObject::*change)());
  int NumberDownTo(float line, int order_in_layer);
  Ref<Route> ChooseEatingGateway(Ref<Route> nearest);

  // Key-frame events of the office and the spa (territory_spa.cpp).
  void CompleteSubRoomOpen();
  void SpaWagonBreake();
  void OpenRoofSpa();
  void EndWagonSpa();
  void SetOnsenSteam();
  void EndOnsenAnim();

  Ref<Territory> oil_control_territory;  // draws this one's figures, furniture and shadows, if set
  int post_sort_index = 0;               // how far through `sort_object` the running pass is
};

}  // namespace kobalune
