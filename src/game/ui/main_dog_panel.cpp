/*
 * Decides which of the main dog's work buttons carry a busy mark. Init and, while a dog is shown,
 * each Update run RefreshWorkButtons, which weighs the dog's rest, the lunch order, the open field
 * and the scene, and passes a verdict per button to SetBusy. Button states are read from the
 * bottom contents on each pass, so this panel stores just the marks and the villa flag.
 */
#include "game/ui/main_dog_panel.h"

#include "game/characters/character.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/staff/services.h"
#include "game/ui/busy_mark.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"

namespace kobalune {
namespace {

constexpr Vec2 kBusyPos{0.11F, 0.07F};

}  // namespace

KOBALUNE_COMPONENT(MainDogPanel);

void MainDogPanel::Init(Ref<Manager> m, int shown_dog) {
  StatusPanel::Init(m, shown_dog);
  at_villa = m->scene_type == SceneType::Villa;
  // The catering button must be held down before the refresh below, which takes that state to mean
  // that lunch is ordered.
  if (!UI::GetField() && Services::IsMainCatering()) Button(WorkType::Catering)->SetKeepDepression();
  RefreshWorkButtons();
}

void MainDogPanel::Update() {
  StatusPanel::Update();
  if (dog_id >= 0) RefreshWorkButtons();
}

void MainDogPanel::RefreshWorkButtons() {
  const Ref<Character> dog = UI::MainDog();
  if (!dog) return;
  const bool in_office = UI::IsOpenJobsField();
  const bool resting = dog->IsStatusRecoverState();
  const bool lunch_has_come = Services::IsMainCatering() && !Services::CanCancelCatering(dog);

  // While the button is held down, the mark appears once the order can no longer be cancelled;
  // otherwise it appears if the dog rests or cannot order.
  const bool lunch_ordered = Button(WorkType::Catering)->state == ButtonState::KeepDepression;
  SetBusy(WorkType::Catering,
          in_office || (lunch_ordered ? lunch_has_come : resting || !Services::CanRequestCatering(dog)));

  for (const WorkType work : {WorkType::Cooking, WorkType::Flyer, WorkType::Harvest}) {
    const Ref<ButtonObject> button = Button(work);
    // A dog that has gone to rest stops working.
    if (resting && UI::CurrentButton(button->group) == button) UI::PushedButton(button);
    // A button that is still pressed is passed over and keeps the mark it had.
    if (button->state == ButtonState::Convex) SetBusy(work, in_office || at_villa || lunch_has_come || resting);
  }
}

void MainDogPanel::SetBusy(WorkType work, bool busy) {
  ShowBusy(busy_marks[work], busy, Button(work)->Owner(), kBusyPos);
}

Ref<ButtonObject> MainDogPanel::Button(WorkType work) const {
  return Owner()->Get<UIBottomContents>()->GetWorkButton(work);
}

}  // namespace kobalune
