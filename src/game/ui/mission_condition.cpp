/*
 * Shows a small note with the missions that a locked feature waits for, and closes it after a few
 * seconds or on a tap. There are two ways in: one hangs the note on a given parent, to be placed
 * afterwards from the fixed tables by the Set...Position calls, and the other points it at a
 * button and works as a toggle. Both end in Place, which sets the note and its arrow. The tables
 * and the measured position thus share one Placement form.
 */
#include "game/data/area.h"
#include "game/data/prefab_data.h"
#include "game/scene/button_object.h"
#include "game/scene/sound.h"
#include "game/scene/touch_event.h"
#include "game/ui/mission_block.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

constexpr float kBlinkSeconds = 0.2F;
constexpr float kShownSeconds = 3;

// The note is this wide, and keeps within a bar's width, a little in from its ends.
constexpr float kWidth = 1.18F;
constexpr float kLeftmost = 0.03F;
// The furthest left edge that still keeps the whole note inside: 1.845 - 1.18 = 0.665.
constexpr float kRightmost = 1.845F - kWidth;
constexpr float kNoteOffset = 0.6F;

// Where the note stands under its parent, and how far along it its arrow is.
struct Placement {
  Vec2 pos;
  float arrow_x = 0;
};

constexpr Placement kSecondFloor{{-0.26F, -0.5F}, 0.36F};
// Indexed by area number; the first two entries are left at zero.
constexpr Array<Placement, Area::MAX> kAreas = {
    {{}, {}, {{0.3F, -0.28F}, 0.82F}, {{0.3F, 0.4F}, 0.66F}, {{-0.28F, 0.42F}, 0.5F}}};
// By the column of the stock list.
constexpr float kStockY = 0.18F;
constexpr EnumArray<StockType, Array<float, 5>> kStockX = {
    {{{0.42F, 0.11F, 0.07F, 0.05F, -0.25F}, {0.27F, 0.05F, 0.05F, -0.15F, 0}}}};
constexpr EnumArray<StockType, Array<float, 5>> kStockArrowX = {
    {{{0.24F, 0.55F, 0.58F, 0.61F, 0.91F}, {0.33F, 0.54F, 0.54F, 0.74F, 0}}}};

// A note that names the missions which a locked feature waits for. It goes by itself.
class MissionCondition : public UIMission {
 public:
  void Init(Ref<Manager> manager, const List<MissionSet>& missing);
  void Place(const Placement& placement);
  void PointAt(Ref<ButtonObject> target);
  // A note that is already closing does not count, so pressing its button again opens a new one.
  // For a note that was placed from the tables, button stays empty.
  bool IsAbout(Ref<ButtonObject> target) const { return button == target && state < State::Close; }

 private:
  void OnOpened() override;
  Routine Expire();

  Ref<ButtonObject> button;
};

void MissionCondition::Init(Ref<Manager> manager, const List<MissionSet>& missing) {
  Begin(manager, Type::Condition);
  // The prefab is picked by the number of missions, and its blocks are named from category_1 on.
  for (int index = 0; index < missing.Count(); ++index) {
    MissionBlock::OfMission(Owner()->Child("outline/category_" + std::to_string(index + 1)), missing[index]);
  }
  Unfold("UIMissionCondition");
  Sound::PlaySe(SeType::FieldOpen);
}

void MissionCondition::Place(const Placement& placement) {
  Owner()->position = placement.pos;
  Owner()->Child("outline/arrow")->position.x = placement.arrow_x;
}

// The note stands on the button's top edge, as nearly centred as the screen allows.
void MissionCondition::PointAt(Ref<ButtonObject> target) {
  button = target;
  const Box bounds = target->sr->WorldBounds();
  // Measured in the bottom root's space, since the limits for the left edge are given there.
  const Vec2 tip = UI::GetUIBottomRoot()->ToLocal({bounds.Center().x, bounds.max.y});
  // With the button's middle at 1, the left edge is 1 - 0.59 = 0.41 and the arrow sits at 0.59,
  // the note's centre. With it at 0.2, the edge would be -0.39 and is held at 0.03, so the arrow
  // moves to 0.17 and still points at the button.
  const float left = std::clamp(tip.x - kWidth / 2, kLeftmost, kRightmost);
  // The note's parent may have another origin than the bottom root, so the point goes through
  // world space into the parent's own.
  Place({Owner()->Parent()->ToLocal(UI::GetUIBottomRoot()->ToWorld({left + kNoteOffset, tip.y})), tip.x - left});
}

void MissionCondition::OnOpened() {
  Owner()->Get<TouchEvent>("outline")->ClickUp.Add(UIMission::Close);
  StartRoutine(Expire());
}

// Unless it is closed sooner, the note goes 3.2 seconds after it has opened.
Routine MissionCondition::Expire() {
  co_await WaitSeconds{kBlinkSeconds};
  anim->Play("UIMissionCheckmarkBlink");
  co_await WaitSeconds{kShownSeconds};
  Close();
}

void PlaceOpenNote(const Placement& placement) {
  // The cast keeps the position calls from moving another kind of mission screen that happens to
  // be the current one.
  if (const auto note = UIMission::instance.As<MissionCondition>()) note->Place(placement);
}

}  // namespace

Ref<UIMission> UIMission::Condition(Ref<Manager> m, const List<MissionSet>& missing, Ref<Object> parent) {
  PrefabData::UIMissionCondition(missing.Count()).Instantiate(parent)->Add<MissionCondition>()->Init(m, missing);
  return instance;
}

Ref<UIMission> UIMission::Condition(Ref<ButtonObject> button, MissionSet missing) {
  // A second press on the same button puts its note away instead of opening it anew, and returns
  // nothing.
  if (const auto note = instance.As<MissionCondition>(); note && note->IsAbout(button)) {
    Close();
    return {};
  }
  // PointAt comes after Init and also records the button, which the check above relies on at the
  // next press.
  Condition(UI::instance->m, {missing}, button->Owner()->Parent()).As<MissionCondition>()->PointAt(button);
  return instance;
}

void UIMission::SetShopPosition() { PlaceOpenNote(kSecondFloor); }

void UIMission::SetAreaPosition(int area) { PlaceOpenNote(kAreas[area]); }

void UIMission::SetPosition(StockType stock, int column) {
  PlaceOpenNote({{kStockX[stock][column], kStockY}, kStockArrowX[stock][column]});
}

}  // namespace kobalune
