/*
 * Links the buttons of the main bar to their screens through kHandlers. OpenScreen checks the
 * lock, closes the current field and opens the button's own. CloseScreen is the matching cancel
 * handler: it closes that screen, brings the main dog back and, for the two storage screens,
 * restores the area's music.
 */
#include "game/scene/button_object.h"
#include "game/scene/field.h"
#include "game/scene/sound.h"
#include "game/services/link_event.h"
#include "game/ui/button_handlers.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui.h"
#include "game/ui/ui_bottom_contents.h"
#include "game/ui/ui_mission.h"

namespace kobalune {
namespace {

// A locked button shakes its padlock and names what it waits for. It stays shut until its padlock has sprung open.
bool IsLocked(Ref<ButtonObject> button, ControllerType controller) {
  const MissionSet missing = Tutorial::IsControllerAchievement(controller);
  if (!missing && !UI::IsPendingUnlock(LockType::Controller, ToInt(controller))) return false;
  UI::GetUIBottomContents()->Deny(button->type);
  // A button that only waits for its padlock to open has no mission left to name.
  if (missing) UIMission::Condition(button, missing);
  return true;
}

bool IsStorage(FieldType screen) { return screen == FieldType::Furniture || screen == FieldType::Clothes; }

template <ControllerType Controller, FieldType Screen>
bool OpenScreen(Ref<ButtonObject> button) {
  // Checked before anything is closed, so a locked button leaves the current screen as it was.
  if (IsLocked(button, Controller)) return false;
  UI::CloseField(true);
  if (IsStorage(Screen)) {
    Sound::SetBgmSmall();
    // Clothes plays the Furniture tune too; the two share one.
    Sound::PlayBgm(FieldType::Furniture, true);
  }
  UI::OpenField(Screen);
  // The map and the settings leave the main dog in view.
  if (Screen != FieldType::Map && Screen != FieldType::Setting) UI::ShowMainDog(false);
  return true;
}

// A button that is replaced finds the next screen open already, and leaves it alone.
template <FieldType Screen, FieldType Browser = Screen>
void CloseScreen(Ref<ButtonObject> /*button*/, Ref<ButtonObject> replacement) {
  // One button can answer for two screens: Clothes also closes DressUp, and Furniture also closes
  // Makeover.
  if (UI::IsOpenField(Screen) || UI::IsOpenField(Browser)) {
    UI::CloseField(false);
    UI::ShowMainDog(true);
    UI::SetReview();
  }
  // With a replacement the music is left alone, because that button's handler has already run:
  // going from Clothes to Furniture, the area's tune would otherwise cut off the one just started.
  if (!IsStorage(Screen) || replacement) return;
  Sound::SetBgmNormal();
  Sound::PlayBgm(UI::instance->m->area, UI::instance->m->villa, true);
}

bool PushedButtonCamera(Ref<ButtonObject> button) {
  button->Convex();
  LinkEvent::DoShare(UI::instance);
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::ButtonCamera, PushedButtonCamera},
    {ButtonType::ButtonMap, OpenScreen<ControllerType::Map, FieldType::Map>, CloseScreen<FieldType::Map>},
    {ButtonType::ButtonJobs, OpenScreen<ControllerType::Jobs, FieldType::Jobs>, CloseScreen<FieldType::Jobs>},
    {ButtonType::ButtonShop, OpenScreen<ControllerType::Shop, FieldType::Shop>, CloseScreen<FieldType::Shop>},
    {ButtonType::ButtonFurniture, OpenScreen<ControllerType::Furniture, FieldType::Furniture>,
     CloseScreen<FieldType::Furniture, FieldType::Makeover>},
    {ButtonType::ButtonClothes, OpenScreen<ControllerType::Clothes, FieldType::Clothes>,
     CloseScreen<FieldType::Clothes, FieldType::DressUp>},
    {ButtonType::ButtonSettings, OpenScreen<ControllerType::Settings, FieldType::Setting>,
     CloseScreen<FieldType::Setting>},
};

}  // namespace

}  // namespace kobalune
