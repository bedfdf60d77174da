#pragma once

#include "game/scene/node_motion.h"
#include "game/scene/route.h"
#include "game/scene/route_action.h"

namespace kobalune {

class Character;
class Entity;
class FurnitureParts;

// A point at which a figure stops and does something.
class RouteNode : public Route {
 public:
  enum class Occupied { Limited, Unlimited, Max };
  using Motion = NodeMotion;

  // One purpose that the node serves.
  struct Unit {
    void Declare(Fields& fields);

    Purpose purpose = Purpose::None;
    int id = -1;
    Ref<RouteNode> next_node;  // where the figure goes on to, if this is only a stage of its way
    RouteAction action;
  };

  // A node at a world position, for one stay. It destroys itself when released.
  static Ref<RouteNode> Temporary(Ref<Manager> manager, Vec2 position);

  RouteNode() : Route(Type::Node) {}
  void Declare(Fields& fields) override;

  void SetFurniture(Ref<Furniture> piece) { furniture = piece; }
  // Nothing changes when the purpose is already served.
  void AddPurpose(Purpose purpose, int id, Ref<RouteNode> next_node, const RouteAction& action);
  bool Contains(Purpose purpose, int id) const override;
  bool IsTemporary() const override { return temporary; }
  Ref<RouteNode> NextHop(Purpose purpose, int id) const;

  // Furniture on the node keeps figures off it, but not other furniture.
  bool IsOccupied(Ref<Entity> asker = {}) const;
  void Use(Ref<Character> figure);
  void Release(Ref<Character> figure, bool force = false);
  void Use(Ref<Furniture> piece) { furnitures.push_back(piece); }
  void Release(Ref<Furniture> piece) { furnitures.Remove(piece); }

  // Null for a purpose that is not served.
  const RouteAction* GetRouteAction(Purpose purpose) const;
  // The same with a warning, as in the three that follow.
  const RouteAction* GetAction(Purpose purpose) const { return ActionFor("GetAction", purpose); }
  Dir CharacterDir(Purpose purpose, Ref<Character> figure) const;
  Pose CharacterPose(Purpose purpose) const;
  Vec2 CharacterPos(Purpose purpose) const;

  Occupied occupied = Occupied::Limited;
  Motion motion = Motion::None;
  List<Unit> units;
  Ref<Character> character;         // who holds the node
  List<Ref<Furniture>> furnitures;  // what stands on it

 private:
  const Unit* FindUnit(Purpose purpose) const;
  const RouteAction* ActionFor(std::string_view asker, Purpose purpose) const;
  void ShowMotion();
  void RemoveMotion();

  Ref<Object> motion_root;
  List<Ref<FurnitureParts>> motion_parts;
  bool temporary = false;
};

}  // namespace kobalune
