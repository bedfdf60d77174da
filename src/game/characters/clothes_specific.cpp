/*
 * Shows or hides the animated extra of a piece of clothes by its wearer's pose and facing.
 * SetAnimation takes its decision from BeforeOrderParts, so that visibility and draw order cannot
 * disagree.
 */
#include "game/characters/clothes_specific.h"

#include "game/characters/sprite_group.h"
#include "game/data/sprite_clothes.h"

namespace kobalune {

KOBALUNE_COMPONENT(ClothesSpecific);

void ClothesSpecific::Declare(Fields& fields) {
  fields("clips", clips);
  fields("over", over);
}

// Gathered once, so sprites added to the object later get no order number.
void ClothesSpecific::OnCreate() { renderers = Owner()->Gather<SpriteRenderer>(); }

void ClothesSpecific::SetAnimation(Pose pose, Dir dir) {
  const bool shown = BeforeOrderParts(pose, dir) != BodyPart::None;
  Owner()->SetActive(shown);
  if (shown) Owner()->Get<ClipPlayer>()->Play(clips[ViewOf(dir)]);
}

BodyPart ClothesSpecific::BeforeOrderParts(Pose pose, Dir dir) const {
  const bool dressed = pose != Pose::Sleep_1 && pose != Pose::Looking_2 && !SpriteClothes::IsNothingTops(pose);
  // An empty clip name marks a view in which the extra is not shown.
  return dressed && !clips[ViewOf(dir)].empty() ? over[ViewOf(dir)] : BodyPart::None;
}

int ClothesSpecific::SetOrderInLayer(int order_in_layer) { return NumberSprites(renderers, order_in_layer); }

}  // namespace kobalune
