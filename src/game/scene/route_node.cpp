/*
 * Keeps what a node offers for each purpose and who or what occupies it. Lookups go through
 * FindUnit, which gives the first unit for a purpose. Use and Release bracket a figure's stay, and
 * with it the display of the node's motion prefab, whose parts are registered with the furniture's
 * territory.
 */
#include "game/scene/route_node.h"

#include <fmt/format.h>
#include "game/characters/character.h"
#include "game/data/utils.h"
#include "game/furniture/furniture.h"
#include "game/furniture/furniture_parts.h"
#include "game/scene/manager.h"
#include "game/scene/territory.h"

namespace kobalune {

KOBALUNE_COMPONENT(RouteNode);

void RouteNode::Unit::Declare(Fields& fields) {
  fields("purpose", purpose);
  fields("id", id);
  fields("next_node", next_node);
  // The action's fields are declared beside the unit's own, not nested under a name.
  action.Declare(fields);
}

void RouteNode::Declare(Fields& fields) {
  Route::Declare(fields);
  fields("occupied", occupied);
  fields("motion", motion);
  fields("units", units);
}

Ref<RouteNode> RouteNode::Temporary(Ref<Manager> manager, Vec2 position) {
  const Ref<RouteNode> node = Object::Create("temporary_node", manager->Owner())->Add<RouteNode>();
  node->Init(manager);
  node->temporary = true;
  node->Owner()->SetWorldPosition(position);
  return node;
}

const RouteNode::Unit* RouteNode::FindUnit(Purpose purpose) const {
  for (const Unit& unit : units) {
    if (unit.purpose == purpose) return &unit;
  }
  return nullptr;
}

void RouteNode::AddPurpose(Purpose purpose, int id, Ref<RouteNode> next_node, const RouteAction& action) {
  // One unit per purpose: FindUnit stops at the first match, so a second one with another id would
  // never be reached.
  if (FindUnit(purpose) == nullptr) units.push_back({purpose, id, next_node, action});
}

bool RouteNode::Contains(Purpose purpose, int id) const {
  const Unit* unit = FindUnit(purpose);
  return unit != nullptr && unit->id == id;
}

Ref<RouteNode> RouteNode::NextHop(Purpose purpose, int id) const {
  return Contains(purpose, id) ? FindUnit(purpose)->next_node : nullptr;
}

bool RouteNode::IsOccupied(Ref<Entity> asker) const {
  if (character) return true;
  // Without an asker the question is taken as a figure's, so furniture counts.
  if (asker && asker->usage != Entity::Usage::Character) return false;
  // References that have become empty do not block the node.
  return std::any_of(furnitures.begin(), furnitures.end(), [](Ref<Furniture> piece) { return piece.Get() != nullptr; });
}

void RouteNode::Use(Ref<Character> figure) {
  // An unlimited node records no holder, so figures never find it taken by another.
  if (occupied == Occupied::Unlimited) return;
  character = figure;
  if (motion != Motion::None && !motion_root) ShowMotion();
}

void RouteNode::Release(Ref<Character> figure, bool force) {
  RemoveMotion();
  // A figure that is not the holder leaves the present holder in place, unless `force` is set.
  if (force || character == figure) character = nullptr;
  // Comes last, because the steps above still work on the node's members.
  if (temporary) Owner()->Destroy();
}

// Needs `furniture` with a territory, since the parts are registered there. Each registered part
// is also kept in `motion_parts`, from which RemoveMotion takes it out again.
void RouteNode::ShowMotion() {
  motion_root = Utils::Load(fmt::format("Prefab/NodeMotion/{}", EnumName(motion)), Owner());
  for (const Ref<FurnitureParts>& parts : motion_root->Gather<FurnitureParts>()) {
    if (parts->type == FurnitureParts::SortType::Child) continue;
    parts->SetList(parts->relation_id);
    motion_parts.push_back(parts);
    if (parts->type == FurnitureParts::SortType::Shadow) {
      furniture->territory->AddFurnitureShadow(parts);
    } else {
      furniture->territory->AddFurnitureParts(furniture->type, parts);
    }
  }
}

void RouteNode::RemoveMotion() {
  // The list is emptied before the loop, so a second call finds nothing to remove.
  for (const Ref<FurnitureParts>& parts : std::exchange(motion_parts, {})) {
    // ShowMotion put the part into just one of the two lists, by its type; here both are asked to
    // drop it.
    furniture->territory->RemoveFurnitureShadow(parts);
    furniture->territory->RemoveFurnitureParts(furniture->type, parts);
  }
  // Leaves `motion_root` empty, which lets the next Use show the motion again.
  Destroy(std::exchange(motion_root, {}));
}

const RouteAction* RouteNode::GetRouteAction(Purpose purpose) const {
  const Unit* unit = FindUnit(purpose);
  return unit != nullptr ? &unit->action : nullptr;
}

const RouteAction* RouteNode::ActionFor(std::string_view asker, Purpose purpose) const {
  const RouteAction* action = GetRouteAction(purpose);
  if (action == nullptr) {
    Log::Warning(
        fmt::format("{} --- No keys : {}/{} {}", asker, Owner()->Parent()->name, Owner()->name, EnumName(purpose)));
  }
  return action;
}

Dir RouteNode::CharacterDir(Purpose purpose, Ref<Character> figure) const {
  // A temporary node skips the lookup and its warning, and the figure keeps its own direction.
  const RouteAction* action = temporary ? nullptr : ActionFor("CharacterDir", purpose);
  return action != nullptr && action->dir != Dir::None ? action->dir : figure->dir;
}

Pose RouteNode::CharacterPose(Purpose purpose) const {
  const RouteAction* action = ActionFor("CharacterPose", purpose);
  return action != nullptr ? action->pose : Pose::None;
}

Vec2 RouteNode::CharacterPos(Purpose purpose) const {
  const RouteAction* action = ActionFor("CharacterPos", purpose);
  // A node at (2, 1) with an offset of (0.5, 0) gives (2.5, 1). GetPos works through the manager,
  // so without one, or without the purpose, the result is a default vector.
  return action != nullptr && m ? GetPos() + action->pos_offset : Vec2();
}

}  // namespace kobalune
