/*
 * Keeps one rectangle of a territory as a cached box in the manager's space and answers what fits
 * in it, overlaps it or is denied. Rectangles with stretching sides are also refitted to the
 * screen, once in Init and again through the FixUI callback, and they carry their followers along.
 */
#include "game/scene/territory_rect.h"

#include "game/data/data.h"
#include "game/data/utils.h"
#include "game/scene/fix_ui.h"
#include "game/scene/manager.h"
#include "game/scene/territory.h"

namespace kobalune {

KOBALUNE_COMPONENT(TerritoryRect);

void TerritoryRect::Declare(Fields& fields) {
  fields("available", available);
  fields("size", size);
  fields("allow_character", allow_character);
  fields("allow_furniture", allow_furniture);
  fields("deny_character", deny_character);
  fields("deny_carrying", deny_carrying);
  fields("stretch", stretch);
  fields("margin", margin);
  fields("top", followers[Side::Top]);
  fields("bottom", followers[Side::Bottom]);
  fields("left", followers[Side::Left]);
  fields("right", followers[Side::Right]);
}

void TerritoryRect::Init(Ref<Manager> manager) {
  m = manager;
  if (available != Available::Outside && (allow_character || !allow_furniture.empty())) {
    Utils::Error("AllowList is the only for Outside territories");
  }
  SetCorner();
  if (stretch.empty()) return;
  RectSizeChange(Screen::Size());
  FixUI::AddCallbacks({this, &TerritoryRect::RectSizeChange});
}

void TerritoryRect::SetCorner() {
  // The box is a copy of position and size, so it has to be set again after either changes. Before
  // Init there is no manager, and the call does nothing.
  if (m) corner.Set(m->PositionOf(Owner()), {}, size);
}

bool TerritoryRect::IsAvailable(const Corner& box) const {
  return available == Available::Outside ? !corner.Overlap(box) : corner.FitIn(box);
}

bool TerritoryRect::IsDeny(CharacterType type, int id) const {
  // The id matters for dogs only; a figure of another type counts as a customer.
  if (type != CharacterType::Dog) return deny_character.Contains(DenyCharacter::Customer);
  return deny_character.Contains(id == Data::instance->main_id ? DenyCharacter::Main : DenyCharacter::Dog);
}

void TerritoryRect::RectSizeChange(Vec2 screen) {
  const Ref<Camera> camera = Camera::Main();
  if (!m || !camera) return;
  const Vec2 screen_low = m->Owner()->ToLocal(camera->ScreenToWorld({}));
  const Vec2 screen_high = m->Owner()->ToLocal(camera->ScreenToWorld(screen));
  const Vec2 low = m->PositionOf(Owner());
  const Vec2 high = low + size;
  // In the order of Side. A positive gap means that the screen reaches beyond that side, a
  // negative one that the side lies off screen.
  const EnumArray<Side, float> gaps = {
      {{screen_high.y - high.y, low.y - screen_low.y, low.x - screen_low.x, screen_high.x - high.x}}};
  // With the left side at -3, the screen edge at -5 and a margin of 0.3, the side moves 2.3
  // outwards to -5.3. A repeat for the same screen then gets 0.3 - 0.3 and moves nothing, so calls
  // do not add up.
  for (const Side side : stretch) Stretch(side, margin + gaps[side]);
  SetCorner();
}

void TerritoryRect::Stretch(Side side, float distance) {
  constexpr EnumArray<Side, Vec2> kOutwards = {{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}}};
  const Vec2 shift = kOutwards[side] * distance;
  // The rectangle hangs on its lower left corner, so these two sides move the position and grow
  // the size by the same amount, which leaves the opposite side in place.
  if (side == Side::Bottom || side == Side::Left) {
    Owner()->position += shift;
    size -= shift;
  } else {
    size += shift;
  }
  for (const Ref<Object>& follower : followers[side]) {
    follower->position += shift;
    for (const Ref<Territory>& territory : follower->Gather<Territory>()) territory->ResetTerritoryCorner();
  }
}

}  // namespace kobalune
