/*
 * Puts a figure on a piece of furniture and takes it off again, with a free point beside the piece
 * to return to. DropOnFurniture places the figure, has CreateSafePos look for that point and then
 * starts the furniture event. ReleaseFurniture gives the spot back and moves the figure to
 * safety_pos. That point belongs to the territory kept in safety_territory, which is how
 * FinishFurnitureEvent tells whether the figure can get off here.
 */
#include <optional>

#include "game/characters/character_steps.h"
#include "game/data/data.h"
#include "game/furniture/furniture.h"
#include "game/scene/region.h"
#include "game/scene/route_node.h"
#include "game/scene/territory.h"

namespace kobalune {
namespace {

constexpr float kSearchStep = 0.01F;

// The first free point along the piece's left side, right side, top or bottom.
std::optional<Vec2> FreePointBeside(Character& figure, const Corner& piece) {
  struct Side {
    Vec2 start;
    Vec2 step;
    int points = 0;
  };
  const Vec2 half = figure.region->GetSize() / 2;
  // Both ends count here: a piece 0.30 high gives 31 points, from its top to its bottom. The
  // columns leave out the left end, so a width of 0.30 gives 30.
  const int rows = RoundToInt((piece.top - piece.bottom) / kSearchStep) + 1;
  const int columns = RoundToInt((piece.right - piece.left) / kSearchStep);
  // Each line is moved out by half the figure's size, because points are tested for its centre.
  // With a half width of 0.1 and a left edge at 1.0, the first line runs at x 0.89.
  for (const Side& side : {Side{{piece.left - half.x - kSearchStep, piece.top}, {0, -kSearchStep}, rows},
                           Side{{piece.right + half.x + kSearchStep, piece.top}, {0, -kSearchStep}, rows},
                           Side{{piece.right, piece.top + half.y}, {-kSearchStep, 0}, columns},
                           Side{{piece.right, piece.bottom - half.y}, {-kSearchStep, 0}, columns}}) {
    for (int index = 0; index < side.points; ++index) {
      const Vec2 point = side.start + side.step * static_cast<float>(index);
      if (figure.AvailablePos(point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

// More than a test: when the spot is no longer held by this figure, it also forgets the spot, and
// resets sort_offset unless the figure holds a node of its own.
bool Character::IsFurnitureEvent() {
  if (furniture_spot && furniture_spot->node && furniture_spot->node->character == this) return true;
  // The spot was taken from the figure, or its piece is gone.
  if (!node || node->character != this) sort_offset = 0;
  furniture_spot = nullptr;
  return false;
}

bool Character::FinishFurnitureEvent() {
  // False means that the figure stays on the piece, since no point to step off to is known in this
  // territory.
  if (IsFurnitureEvent() && territory != safety_territory) return false;
  ReleaseFurniture();
  return true;
}

void Character::ReleaseFurniture() {
  if (!IsFurnitureEvent()) return;
  furniture_spot->furniture->DelCharacter(furniture_spot);
  // The figure may hold the spot's node as its own too, and must not keep it after stepping off.
  if (node == furniture_spot->node) node = nullptr;
  furniture_spot = nullptr;
  SetPosition(safety_pos);
}

void Character::CreateSafePos(Ref<Furniture> furniture) {
  if (safety_territory == territory) return;
  // If no point is free, safety_territory keeps its old value, so FinishFurnitureEvent refuses and
  // a later call searches again.
  if (const std::optional<Vec2> point = FreePointBeside(*this, furniture->GetCorner())) {
    safety_territory = territory;
    safety_pos = *point;
  }
}

namespace steps {

void DropOnFurniture(Character& figure, Ref<Furniture> furniture, Purpose purpose, Ref<Territory> territory, Vec2 pos) {
  figure.target.Clear();
  // Comes before CreateSafePos, which files the point under the figure's present territory.
  figure.SetTerritoryAndPos(territory, pos);
  figure.CreateSafePos(furniture);
  figure.FurnitureEvent(furniture, purpose);
}

Ref<Furniture> FreeSpaSeat(Ref<Territory> territory) {
  for (const char* name : {"Spa_0", "Spa_1", "Spa_2"}) {
    const Ref<Object> seat = territory->Owner()->Parent()->Child(name);
    if (!seat->Get<RouteNode>("spot_1")->character) return seat->Get<Furniture>();
  }
  return nullptr;
}

bool IsInOpenSpring(Ref<Territory> territory) {
  return territory->type == TerritoryType::Spa && Data::instance->onsen_release == Data::YES;
}

}  // namespace steps

}  // namespace kobalune
