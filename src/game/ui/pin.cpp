/*
 * Places a pin at a target and stretches its line back towards the walker.
 */
#include "game/ui/pin.h"

#include "game/data/prefab_data.h"
#include "game/data/utils.h"

namespace kobalune {

Ref<Pin> Pin::Create(Ref<Object> root, Ref<Object> walker) {
  const auto pin = Place<Pin>(PrefabData::GetPin(), root, {});
  pin->walker = walker;
  return pin;
}

void Pin::MoveTo(Vec2 target) {
  constexpr float kGapAtWalker = 0.1F;
  SetPosition(target);
  const Vec2 from = Owner()->Parent()->ToLocal(walker->WorldPosition());
  const Ref<Object> line = Owner()->Child("line");
  // At a distance of 0.5 the line is 0.4 long; nearer than the gap it is 0, not negative.
  line->Get<SpriteRenderer>()->size.x = std::max(Distance(target, from) - kGapAtWalker, 0.0F);
  line->rotation = Utils::GetAngle(target, from);
}

}  // namespace kobalune
