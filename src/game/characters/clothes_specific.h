#pragma once

#include <string>

#include "engine/engine.h"
#include "game/characters/body_part.h"
#include "game/characters/view.h"
#include "game/scene/sort_object.h"

namespace kobalune {

// An animated extra of a piece of clothes, such as a braid, with a place of its own in the wearer's draw order.
class ClothesSpecific final : public SortObject {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override;

  void SetAnimation(Pose pose, Dir dir);
  // The slot directly over which it is drawn; none while it is hidden.
  BodyPart BeforeOrderParts(Pose pose, Dir dir) const;
  int SetOrderInLayer(int order_in_layer) override;

  List<Ref<SpriteRenderer>> renderers;

 private:
  EnumArray<View, std::string> clips;
  EnumArray<View, BodyPart> over;
};

}  // namespace kobalune
