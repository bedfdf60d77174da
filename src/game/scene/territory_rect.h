#pragma once

#include "engine/engine.h"
#include "game/characters/character_type.h"
#include "game/data/corner.h"
#include "game/furniture/furniture_type.h"

namespace kobalune {

class Manager;

// One rectangle of a territory's shape, placed by its lower left corner.
class TerritoryRect : public Component {
 public:
  // The main shape; more ground for figures; a hole.
  enum class Available { Outline, Inside, Outside, Max };
  enum class Side { Top, Bottom, Left, Right, Max };
  // Staff dogs; whoever is no dog; the main dog.
  enum class DenyCharacter { Dog, Customer, Main, Max };

  void Declare(Fields& fields) override;
  void Init(Ref<Manager> manager);
  void SetCorner();

  // A hole accepts what stays clear of it, any other rectangle what lies within it.
  bool IsAvailable(const Corner& box) const;
  bool Overlap(const Corner& box) const { return corner.Overlap(box); }
  bool OverlapPoint(Vec2 point) const { return corner.OverlapPoint(point); }
  bool IsAllow(FurnitureType type) const { return allow_furniture.Contains(type); }
  bool IsDeny(CharacterType type, int id) const;

  // Moves the stretching sides to `margin` beyond the edges of a screen of that many pixels.
  void RectSizeChange(Vec2 screen);

  Available available = Available::Inside;
  Vec2 size;
  Corner corner;  // in the scene manager's space

  // For a hole: who may overlap it all the same.
  bool allow_character = false;
  List<FurnitureType> allow_furniture;

  // For an outline.
  List<DenyCharacter> deny_character;
  bool deny_carrying = false;

 private:
  void Stretch(Side side, float distance);

  Ref<Manager> m;
  List<Side> stretch;
  float margin = 0.3F;
  EnumArray<Side, List<Ref<Object>>> followers;  // what moves with each side
};

}  // namespace kobalune
