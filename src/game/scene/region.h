#pragma once

#include "engine/engine.h"
#include "game/data/corner.h"

namespace kobalune {

class Entity;

// The footprint of an entity: a box collider whose contacts it passes on.
class Region : public Component {
 public:
  enum class Type { None = -1, Lower, Upper, Max };

  void Declare(Fields& fields) override { fields("type", type); }
  void OnContactEnter(Ref<BoxCollider> other) override;
  void OnContactStay(Ref<BoxCollider> other) override;
  void OnContactExit(Ref<BoxCollider> other) override;

  // Rectangles are given in the space of `frame`, the scene manager's object.
  virtual void SetEntity(Ref<Object> frame, Ref<Entity> owner);
  void SetEntity(Ref<Object> frame, Ref<Entity> owner, Vec2 pos);
  void SetEnabled(bool on);
  void SetLayer(Layer layer) { Owner()->layer = layer; }

  // A rectangle of the collider's size, where the region is or around `center`. The collider's offset is left out.
  Corner GetCorner() const;
  Corner GetCorner(Vec2 center) const;
  Vec2 GetSize() const { return collider->size; }
  float Width() const { return GetSize().x; }
  float Height() const { return GetSize().y; }

  Ref<Object> root;
  Type type = Type::None;
  Ref<Entity> entity;
  Ref<BoxCollider> collider;
};

// A spot on a piece of furniture, where a figure rests or a smaller piece stands. It may have no collider.
class RegionUpper : public Region {
 public:
  RegionUpper() { type = Type::Upper; }
  void Declare(Fields& fields) override;

  using Region::SetEntity;
  void SetEntity(Ref<Object> frame, Ref<Entity> owner) override;

  bool unuse_collider = false;
  int relation_id = 0;  // names the parts of the piece that are drawn with this spot
};

}  // namespace kobalune
