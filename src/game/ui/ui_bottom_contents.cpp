/*
 * Builds a form of the bottom bar, slides it in and out, and springs its padlocks open when their
 * unlocks are queued. Create puts the form at its start position, gathers and locks its buttons,
 * and leaves them disabled until FadeIn arrives. PendingUnlock fills a queue that all forms share;
 * a form's Update takes out the entries that match its own padlocks, and the rest wait for another
 * form or screen. An unlock therefore has to be queued before the form is built, or while it
 * stands, for its padlock to be seen opening.
 */
#include "game/ui/ui_bottom_contents.h"

#include "game/data/data.h"
#include "game/data/prefab_data.h"
#include "game/kitchen/ui_bottom_harvest.h"
#include "game/scene/button_object.h"
#include "game/scene/fix_ui.h"
#include "game/ui/lock.h"
#include "game/ui/staff_panel.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"

namespace kobalune {
namespace {

constexpr float kSlideStep = 0.1F;
// Looked up by ControllerType, so the entries must stand in the order of that enum; kWorkButtons
// does the same for WorkType.
constexpr EnumArray<ControllerType, ButtonType> kMainButtons = {
    {{ButtonType::ButtonMap, ButtonType::ButtonJobs, ButtonType::ButtonShop, ButtonType::ButtonCamera,
      ButtonType::ButtonFurniture, ButtonType::ButtonClothes, ButtonType::ButtonSettings}}};
constexpr EnumArray<WorkType, ButtonType> kWorkButtons = {
    {{ButtonType::Kitchen, ButtonType::Flyer, ButtonType::Harvest, ButtonType::Lunch}}};

// From a button's centre.
constexpr Vec2 kLockPos{0.07F, -0.07F};
constexpr Vec2 kWorkLockPos{0.1F, -0.07F};
constexpr Vec2 kSmallLockPos{0.07F, -0.05F};
constexpr Vec2 kNewMarkPos{0.08F, 0.09F};

// The face's width as drawn, and how far it reaches past each side of the screen.
constexpr float kBarWidth = 1.9F;
constexpr float kBarOverhang = 0.0125F;
// The buttons that keep their distance from the screen's right side, as they stand over the bar's right end.
constexpr std::string_view kRightHeld[] = {"icon_dig", "icon_puzzle"};

struct Unlock {
  LockType type;
  int id;

  // Lets the queue find an entry by lock type and id together, as Contains and Remove are given a
  // freshly made Unlock.
  bool operator==(const Unlock&) const = default;
};

// It outlives forms and scenes, but is not saved.
List<Unlock> unlock_pending;

// Snaps onto the target once it is nearer than 0.01, so the form comes to rest on the exact
// position and not just beside it.
bool SlideTowards(Ref<Object> form, Vec2 target) {
  form->position = StepTowards(form->position, target, kSlideStep);
  if (Distance(form->position, target) >= 0.01F) return false;
  form->position = target;
  return true;
}

}  // namespace

Ref<UIBottomContents> UIBottomContents::Create(Ref<Manager> m, Type type, int dog_id, Ref<Object> root) {
  const Ref<Object> form = PrefabData::GetUIBottomContents(type).Instantiate(root);
  const Ref<UIBottomContents> bar = form->Add<UIBottomContents>();
  bar->m = m;
  bar->type = type;
  form->position = bar->StartPosition();
  bar->FitWidth();
  FixUI::AddCallbacks({bar, &UIBottomContents::FitWidth});
  // These two forms go without buttons, padlocks and status. The lists stay empty, so GetButton
  // answers none and SetButtonEnabled passes over them.
  if (type == Type::Makeover || type == Type::Paint) return bar;

  bar->buttons = form->Gather<ButtonObject>();
  for (const Ref<ButtonObject>& button : bar->buttons) button->Init();
  // The field can be open before this bar exists, so the new jobs button has to be shown as
  // pressed here.
  if (UI::IsOpenJobsField()) bar->SetButtonDepression(ButtonType::ButtonJobs);
  bar->status = form->Get<StatusPanel>();
  // The main dog's form takes its id from the data and ignores `dog_id`.
  if (bar->status) bar->status->Init(m, type == Type::MainStatus ? Data::instance->main_id : dog_id);
  if (type == Type::Controller) bar->LockMainButtons();
  if (type == Type::MainStatus) bar->LockWorkButtons();
  // No button takes a press while the form is still sliding; FadeIn turns them on at arrival.
  bar->SetButtonEnabled(false);
  return bar;
}

void UIBottomContents::LockMainButtons() {
  for (const ControllerType controller : EnumValues<ControllerType>()) {
    const Ref<ButtonObject> button = GetControllerButton(controller);
    const MissionSet missing = Tutorial::IsControllerAchievement(controller);
    // A locked button gets no new mark. Only an open Jobs button goes on from here, and only when
    // purchase_new is not 0.
    if (LockIfClosed(button, missing, LockType::Controller, ToInt(controller), kLockPos)) continue;
    if (controller != ControllerType::Jobs || Data::instance->purchase_new == 0) continue;
    new_mark = PrefabData::GetNewMark().Instantiate(button->Owner());
    new_mark->position = kNewMarkPos;
  }
}

void UIBottomContents::LockWorkButtons() {
  for (const WorkType work : EnumValues<WorkType>()) {
    LockIfClosed(GetWorkButton(work), Tutorial::IsWorkAchievement(work), LockType::Work, ToInt(work), kWorkLockPos);
  }
  const MissionSet missing = Tutorial::IsPuzzleAchievement();
  // The three buttons share one condition but have a lock type each, like the three entries that
  // PendingUnlock queues for the puzzle. The id must be 0 on both sides, or the entries would not
  // match.
  LockIfClosed(GetButton(ButtonType::LevelBone), missing, LockType::Bone, 0, kSmallLockPos);
  LockIfClosed(GetButton(ButtonType::OpenPuzzle), missing, LockType::Puzzle, 0, kSmallLockPos);
  LockIfClosed(GetButton(ButtonType::OpenDig), missing, LockType::Dig, 0, kSmallLockPos);
}

// A button counts as closed while missions are missing, and also while its unlock is still queued:
// the missions are done by then, but the padlock must be there for Update to open. An open button
// is entered too, with an empty lock, so that a later unlock for it still finds its entry. The
// button must exist, as its type is read.
bool UIBottomContents::LockIfClosed(Ref<ButtonObject> button, MissionSet missing, LockType lock, int id, Vec2 pos) {
  const bool closed = missing || IsPendingUnlock(lock, id);
  padlocks.push_back({button->type, lock, id, closed ? Lock::Create(button->Owner(), pos, lock) : nullptr});
  return closed;
}

void UIBottomContents::PendingUnlock(MissionSet mission) {
  const auto queue = [](LockType lock, int id) { unlock_pending.push_back({lock, id}); };
  for (const ControllerType button : Tutorial::GetUnlockController(mission)) queue(LockType::Controller, ToInt(button));
  for (const WorkType work : Tutorial::GetUnlockWork(mission)) queue(LockType::Work, ToInt(work));
  if (Tutorial::GetUnlockShop(mission)) queue(LockType::Shop, 0);
  if (Tutorial::GetUnlockPuzzle(mission)) {
    for (const LockType lock : {LockType::Puzzle, LockType::Dig, LockType::Bone}) queue(lock, 0);
  }
  for (const int area : Tutorial::GetUnlockArea(mission)) queue(LockType::Area, area);
  for (const int area : Tutorial::GetUnlockHarvest(mission)) queue(LockType::Harvest, area);
}

bool UIBottomContents::IsPendingUnlock(LockType lock, int id) { return unlock_pending.Contains({lock, id}); }

bool UIBottomContents::TakePendingUnlock(LockType lock, int id) { return unlock_pending.Remove({lock, id}); }

void UIBottomContents::Update() {
  if (unlock_pending.empty()) return;
  for (Padlock& padlock : padlocks) {
    // The unlock is taken first and the lock tested second, so an entry without a padlock still
    // clears its unlock from the queue. The exchange empties the entry before the padlock springs
    // open, and Deny no longer shakes it.
    if (TakePendingUnlock(padlock.type, padlock.id) && padlock.lock) std::exchange(padlock.lock, {})->Unlock();
  }
  // Without the harvest screen its unlocks stay queued until one is created.
  if (ui_harvest) OpenHarvestPadlocks();
}

void UIBottomContents::OpenHarvestPadlocks() {
  // Takes out the unlocks of all harvest areas at once. Their ids are not compared, so a single
  // one opens every icon in the list.
  if (std::erase_if(unlock_pending, [](const Unlock& unlock) { return unlock.type == LockType::Harvest; }) == 0) return;
  for (const Ref<Lock>& lock : std::exchange(ui_harvest->lock_icon_list, {})) lock->Unlock();
}

void UIBottomContents::Deny(ButtonType button_type) {
  for (const Padlock& padlock : padlocks) {
    if (padlock.button == button_type && padlock.lock) padlock.lock->Deny();
  }
}

void UIBottomContents::RemoveNewMark() { Destroy(new_mark); }

void UIBottomContents::CreateWorkerBasket(int dog_id) {
  const Ref<UIBottomContents> bar = UI::GetUIBottomContents();
  const Ref<StaffPanel> panel = bar ? bar->status.As<StaffPanel>() : nullptr;
  if (panel && panel->dog_id == dog_id) panel->ShowBaskets();
}

// Measured from {0, 0}, where FadeIn brings the form to rest; FadeOut returns it to this depth.
Vec2 UIBottomContents::StartPosition() const {
  constexpr float kLowDepth = 0.3F;
  constexpr float kTallDepth = 0.8F;
  return {0, type == Type::Controller ? -kLowDepth : -kTallDepth};
}

// Can run any number of times, as it measures the screen afresh. At a world scale of 1, a screen
// 2.0 wide gives a face of 2.0 + 2 * 0.0125 = 2.025 and a shift of 0.0625. A screen 1.8 wide would
// need only 1.825, so the face keeps its 1.9 and the shift is 0.
void UIBottomContents::FitWidth(Vec2 /*pixels*/) {
  const Ref<Object> face = Owner()->Find("bg");
  const Ref<Camera> camera = UI::GetUICamera();
  if (!face || !camera) return;
  // The distance between two converted points does not depend on where the camera stands. Dividing
  // by the form's scale below turns it into the form's own units.
  const float screen = camera->ScreenToWorld({Screen::Size().x, 0}).x - camera->ScreenToWorld({}).x;
  const float width = std::max(kBarWidth, screen / Owner()->WorldScale().x + 2 * kBarOverhang);
  face->Get<SpriteRenderer>()->size.x = width;
  face->Child("stop")->scale.x = width / kBarWidth;
  // The form stays centred, so the widening is shared by both sides.
  const float shift = (width - kBarWidth) / 2;
  for (const std::string_view name : kRightHeld) {
    // Adds only the change since the last run. Going from a shift of 0.0625 to 0.1 moves a button
    // by 0.0375, and a repeat at the same width moves nothing.
    if (const Ref<Object> button = Owner()->Find(name)) button->position.x += shift - right_shift;
  }
  right_shift = shift;
}

bool UIBottomContents::FadeIn() {
  const bool arrived = SlideTowards(Owner(), {});
  if (arrived) SetButtonEnabled(true);
  return arrived;
}

bool UIBottomContents::FadeOut() { return SlideTowards(Owner(), StartPosition()); }

void UIBottomContents::SetButtonEnabled(bool touchable) {
  for (const Ref<ButtonObject>& button : buttons) button->SetEnabled(touchable);
  // Comes after the loop, which has just enabled every button, so that the loop does not overwrite
  // what the panel sets.
  if (const auto panel = status.As<StaffPanel>(); panel && touchable) panel->SetFixButton();
}

void UIBottomContents::SetButtonDepression(ButtonType button_type) {
  if (const Ref<ButtonObject> button = GetButton(button_type)) button->SetKeepDepression();
}

Ref<ButtonObject> UIBottomContents::GetButton(ButtonType button_type) const {
  for (const Ref<ButtonObject>& button : buttons) {
    if (button->type == button_type) return button;
  }
  return {};
}

Ref<ButtonObject> UIBottomContents::GetControllerButton(ControllerType controller) const {
  return GetButton(kMainButtons[controller]);
}

Ref<ButtonObject> UIBottomContents::GetWorkButton(WorkType work) const { return GetButton(kWorkButtons[work]); }

void UIBottomContents::CreateUIHarvest() {
  RemoveUIHarvest();
  // Stands beside the form and not under it, so the slide does not carry it along. Any earlier one
  // is removed first, which keeps it to one per bar.
  ui_harvest = PrefabData::GetUIBottomHarvest().Instantiate<UIBottomHarvest>(Owner()->Parent());
  ui_harvest->Init(m);
}

void UIBottomContents::RemoveUIHarvest() {
  DestroyOwner(ui_harvest);
  ui_harvest = {};
}

}  // namespace kobalune
