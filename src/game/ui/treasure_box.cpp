#include "game/ui/treasure_box.h"

#include "game/data/sprite_common.h"

namespace kobalune {

Ref<TreasureBox> TreasureBox::Create(Ref<Object> parent, Vec2 pos) {
  const auto box = Place<TreasureBox>("Prefab/Common/treasure_box", parent, pos);
  box->default_order = box->Owner()->Get<Renderer>("sprite")->order;
  return box;
}

void TreasureBox::Achieved(bool opened) {
  constexpr float kOpenedAlpha = 0.5F;
  Owner()->Child("mark")->SetActive(!opened);
  if (!opened) return Play("TreasureHop");
  Owner()->Get<ClipPlayer>()->Stop();
  Owner()->Get<ClipPlayer>()->Sample("TreasureHop", 0);
  const Ref<SpriteRenderer> chest = Owner()->Get<SpriteRenderer>("sprite");
  chest->sprite = SpriteCommon::GetTreasureBox();
  chest->color.a = kOpenedAlpha;
}

void TreasureBox::SetLifted(bool lifted) {
  constexpr int kLiftedOrder = 13001;
  const Ref<Renderer> chest = Owner()->Get<Renderer>("sprite");
  chest->order = lifted ? kLiftedOrder : default_order;
  chest->mask = lifted ? MaskMode::None : MaskMode::Inside;
}

}  // namespace kobalune
