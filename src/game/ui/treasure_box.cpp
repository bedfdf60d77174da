/*
 * Switches a mission's chest between hopping, opened and lifted above a popup. Create notes the
 * sprite's normal drawing order, to which SetLifted returns it.
 */
#include "game/ui/treasure_box.h"

#include "game/data/sprite_common.h"

namespace kobalune {

Ref<TreasureBox> TreasureBox::Create(Ref<Object> parent, Vec2 pos) {
  const auto box = Place<TreasureBox>("Prefab/Common/treasure_box", parent, pos);
  box->default_order = box->Owner()->Get<Renderer>("sprite")->order;
  return box;
}

void TreasureBox::Achieved(bool opened) {
  Owner()->Child("mark")->SetActive(!opened);
  if (!opened) return Play("TreasureHop");
  Owner()->Get<ClipPlayer>()->Stop();
  // Puts the chest back to the first frame of the hop, so that it doesn't stop in mid-air.
  Owner()->Get<ClipPlayer>()->Sample("TreasureHop", 0);
  Owner()->Get<SpriteRenderer>("sprite")->sprite = SpriteCommon::GetTreasureBox();
  SetLifted(false);
}

void TreasureBox::SetLifted(bool lifted) {
  constexpr int kLiftedOrder = 13001;
  constexpr float kOpenedAlpha = 0.5F;
  const Ref<SpriteRenderer> chest = Owner()->Get<SpriteRenderer>("sprite");
  // The sprite itself records that the chest is opened, so Achieved must change it before calling
  // this.
  chest->color.a = !lifted && chest->sprite == SpriteCommon::GetTreasureBox() ? kOpenedAlpha : 1;
  chest->order = lifted ? kLiftedOrder : default_order;
  chest->mask = lifted ? MaskMode::None : MaskMode::Inside;
}

}  // namespace kobalune
