/*
 * Places a puff that removes itself after the given time, and can move it into a framed screen's
 * layer, mask and drawing order.
 */
#include "game/ui/smoke.h"

#include "game/data/material_data.h"
#include "game/data/utils.h"
#include "game/scene/manager.h"

namespace kobalune {

Ref<Smoke> Smoke::Create(Ref<Object> parent, Vec2 pos, float seconds) {
  const auto smoke = Place<Smoke>("Prefab/Common/smoke", parent, pos);
  smoke->RemoveAfter(seconds);
  return smoke;
}

Ref<Smoke> Smoke::CreateInFrame(Ref<Manager> screen, Ref<Object> parent, Vec2 pos, float seconds) {
  // The screen may number more things while the puff lasts.
  constexpr int kHeadroom = 500;
  const Ref<Smoke> smoke = Create(parent, pos, seconds);
  smoke->SetFieldMask(true);
  // If the screen has numbered up to 1200, the puff gets 1700 and stays above what is added
  // meanwhile.
  smoke->SetOrderInLayer(screen->last_order_in_layer + kHeadroom);
  return smoke;
}

void Smoke::SetFieldMask(bool masked) {
  Utils::SetLayer(Owner(), Layer::Field);
  // Without the mask the puff still changes layer, and a mask set earlier stays.
  if (!masked) return;
  for (const Ref<Renderer>& puff : Owner()->Gather<Renderer>()) puff->mask = MaskMode::Inside;
}

void Smoke::SetMaterial(MaterialType material) {
  for (const Ref<SpriteRenderer>& puff : Owner()->Gather<SpriteRenderer>()) MaterialData::SetMaterial(material, puff);
}

}  // namespace kobalune
