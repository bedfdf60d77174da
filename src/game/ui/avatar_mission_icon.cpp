/*
 * Moves a slip by a fixed step per update between the mission button and the popup, resizing it on
 * the way, and removes it on arrival.
 */
#include "game/ui/avatar_mission_icon.h"

namespace kobalune {
namespace {

constexpr Vec2 kPopupPos{-0.14F, 0.3F};
constexpr Vec2 kFullSize{0.8F, 0.17F};
constexpr Vec2 kGrowth{0.1F, 0.01F};
constexpr float kStep = 0.2F;

}  // namespace

void AvatarMissionIcon::Create(Ref<Object> parent, Vec2 button_pos, bool rewind) {
  const auto icon = Place<AvatarMissionIcon>("Prefab/UI/avatar_mission", parent, rewind ? kPopupPos : button_pos);
  icon->target = rewind ? button_pos : kPopupPos;
  icon->growth = rewind ? -kGrowth : kGrowth;
  if (rewind) icon->Owner()->Get<SpriteRenderer>()->size = kFullSize;
}

void AvatarMissionIcon::Update() {
  SetPosition(StepTowards(Owner()->position, target, kStep));
  if (Owner()->position == target) return Remove();
  Vec2& size = Owner()->Get<SpriteRenderer>()->size;
  // A shrinking slip loses 0.1 of its 0.8 width per update, so it is gone after about eight; the
  // size then stays at zero instead of turning negative.
  size = size.x + growth.x < 0 ? Vec2() : size + growth;
}

}  // namespace kobalune
