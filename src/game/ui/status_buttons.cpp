/*
 * Handles the staff bar's job switches, its confirm button and its holiday button, which the table
 * at the end ties to their button types. The handlers reach the bar through the bottom contents
 * and take the dog's id from it, so they need the bar to be a StaffPanel when they run. Job
 * changes are left to the panel, while a holiday is carried out here on the dog's data and figure,
 * with a cancel handler that calls it off.
 */
#include "game/characters/character.h"
#include "game/data/data.h"
#include "game/furniture/villa_manager.h"
#include "game/scene/button_object.h"
#include "game/scene/manager.h"
#include "game/scene/sound.h"
#include "game/staff/field_jobs.h"
#include "game/staff/item_type.h"
#include "game/staff/parttime_manager.h"
#include "game/ui/button_handlers.h"
#include "game/ui/staff_panel.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

Ref<StaffPanel> Panel() { return UI::GetUIBottomContents()->status.As<StaffPanel>(); }

// The dog's figure, if it is in the scene.
Ref<Character> Figure(int id) {
  return Manager::IsCurrent(Data::instance->main_area, id) ? Manager::GetCharacter(CharacterType::Dog, id) : nullptr;
}

bool PushedSelectWork(Ref<ButtonObject> button) {
  button->Convex();
  // The button's id is the job itself. A locked switch answers false and beeps.
  Sound::PlaySe(Panel()->ToggleJob(static_cast<SkillType>(button->id)) ? SeType::Click : SeType::Beep);
  return true;
}

bool PushedFixWork(Ref<ButtonObject> button) {
  button->Convex();
  Panel()->ConfirmJobs();
  return true;
}

// Sends the dog on holiday at the villa.
bool PushedAirplane(Ref<ButtonObject> /*button*/) {
  Data& data = *Data::instance;
  const int id = Panel()->dog_id;
  ParttimeManager::RemoveKitchenParttimer(ParttimeManager::GetWorkerArea(id), id);
  data.SetState(id, StaffState::GO_VILLA);
  data.AddVillaVisitList(id);
  if (const Ref<FieldJobs> office = FieldJobs::Current()) office->NotifyHoliday(id, true);
  // A dog in the scene sets off for the villa itself. If the villa is the current scene, the dog
  // is brought in there. With neither there is no trip to show, so the travelling state set above
  // is cleared at once.
  if (const Ref<Character> dog = Figure(id)) {
    dog->SetPurpose(Purpose::Villa, -1, true);
    dog->AddItem(ItemType::Wine);
  } else if (const Ref<VillaManager> villa = VillaManager::Current()) {
    villa->VillaInDogs(id);
  } else {
    data.SetState(id, StaffState::NONE);
  }
  data.SetWorkPlace(id, Place::VILLA_AREA);
  return true;
}

void CancelAirplane(Ref<ButtonObject> /*button*/, Ref<ButtonObject> /*replacement*/) {
  Data& data = *Data::instance;
  const int id = Panel()->dog_id;
  data.RemoveVillaVisitList(id);
  if (const Ref<FieldJobs> office = FieldJobs::Current()) office->NotifyHoliday(id, false);
  data.SetState(id, StaffState::NONE);
  if (const Ref<Character> dog = Figure(id)) {
    // The figure may be disabled by now, and it has to be visible for its way back to the wagon.
    if (!dog->IsEnabled()) dog->SetEnabled(true);
    dog->SetPurpose(Purpose::Wagon, -1, true);
  }
  data.SetWorkPlace(id, Place::WORK_AREA);
}

const ButtonHandlers kHandlers = {
    {ButtonType::SelectWork, PushedSelectWork},
    {ButtonType::FixWork, PushedFixWork},
    {ButtonType::AirPlane, PushedAirplane, CancelAirplane},
};

}  // namespace

}  // namespace kobalune
