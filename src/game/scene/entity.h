#pragma once

#include "game/scene/dir.h"
#include "game/scene/region.h"
#include "game/scene/sort_object.h"

namespace kobalune {

class Manager;
class Territory;

// A figure or a piece of furniture: it stands in a territory, on the grid of hundredths, and has a footprint.
class Entity : public SortObject {
 public:
  using Dir = kobalune::Dir;
  enum class Usage { None = -1, Character, Furniture, Max };

  // Right is drawn as left, mirrored.
  static constexpr Dir ConvertDir(Dir facing) { return facing == Dir::Right ? Dir::Left : facing; }
  static void SetScaleDirX(Dir facing, Ref<Object> object);
  static Dir GetDir(float angle);
  static Dir GetDir(Vec2 from, Vec2 to);

  // Snaps to the grid.
  void LateUpdate() override;

  Ref<Territory> GetTerritory() const { return territory; }
  virtual void SetTerritory(Ref<Territory> /*next*/) {}
  void SetDir(Dir facing, Ref<Object> mirrored);

  // Takes the region on `object` as the footprint.
  void SetRegion(Ref<Object> object);
  // The footprint, in the scene manager's space.
  Corner GetCorner() const;
  // Never true while the footprint is missing or switched off.
  bool Overlap(const Corner& corner) const;
  bool OverlapPoint(Vec2 pos) const;

  // Whether this place has lit interiors, in which night does not darken things.
  bool IsNeedToNoLighting() const;

  // `other` is none when the collider is no region.
  virtual void OccurCollisionEnter(Ref<Region> /*own*/, Ref<Entity> /*other*/, Ref<BoxCollider> /*collider*/) {}
  virtual void OccurCollisionStay(Ref<Region> /*own*/, Ref<Entity> /*other*/, Ref<BoxCollider> /*collider*/) {}
  virtual void OccurCollisionExit(Ref<Region> /*own*/, Ref<Entity> /*other*/, Ref<BoxCollider> /*collider*/) {}

  Ref<Manager> m;
  Usage usage = Usage::None;
  Dir dir = Dir::Down;
  Ref<Region> region;
  Ref<Territory> territory;
  Ref<Territory> prev_territory;

 private:
  bool IsSolid() const;

  Vec2 prev_pos;
};

}  // namespace kobalune
