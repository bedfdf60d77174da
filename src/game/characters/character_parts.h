#pragma once

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/pose.h"

namespace kobalune {

class Clothes;

// One slot of one figure: a cut-out of its body, or a piece of its clothes.
struct CharacterParts {
  using Parts = BodyPart;
  using Pose = kobalune::Pose;

  static constexpr int kOrderRows = 21;

  // All slots from back to front, by number. A figure's clip picks the row.
  using OrderRow = Array<int, EnumCount<BodyPart>()>;
  static const Array<OrderRow, kOrderRows> OrderSet;

  // How many frames of body sprites the pose has.
  static int AnimationFrame(Pose pose);

  // Takes the object's piece of clothes, or else its sprite. Without an object the slot stays as it is.
  void Enable(Ref<Object> object);
  Ref<Object> GetBodyObject() const { return sr ? sr->Owner() : nullptr; }

  Ref<Clothes> clothes;
  Ref<SpriteRenderer> sr;
};

}  // namespace kobalune
