/*
 * Handles the buttons that open or close the mission list, help, the kitchen's price board and the
 * dog selection. The handlers pass the tap on to the window concerned, and the table ties them to
 * button types.
 */
#include "game/kitchen/field_cooking.h"
#include "game/scene/button_object.h"
#include "game/scene/loading.h"
#include "game/staff/select_dog.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"
#include "game/ui/ui_mission.h"
#include "game/ui/ui_stats.h"

namespace kobalune {
namespace {

bool PushedOpenMission(Ref<ButtonObject> button) {
  button->Convex();
  // While the stats are open the tap only raises the button.
  if (!UIStats::IsOpen()) UIMission::Open(UI::instance->m);
  return true;
}

bool PushedCloseMission(Ref<ButtonObject> /*button*/) {
  UIMission::Close();
  return true;
}

bool PushedHelp(Ref<ButtonObject> button) {
  button->Convex();
  Loading::PushedHelp(button);
  return true;
}

// The button stays down while the board shows.
bool PushedCookingPriceBoard(Ref<ButtonObject> button) {
  const Ref<FieldCooking> kitchen = UI::GetField().As<FieldCooking>();
  // Without an open kitchen, or when PushedPriceBoard returns false, there is no board to keep the
  // button down for.
  if (!kitchen || !kitchen->PushedPriceBoard()) button->Convex();
  return true;
}

bool PushedSelectDog(Ref<ButtonObject> button) {
  button->Convex();
  SelectDog::Select();
  return true;
}

const ButtonHandlers kHandlers = {
    {ButtonType::OpenMission, PushedOpenMission},
    {ButtonType::CloseMission, PushedCloseMission},
    {ButtonType::Help, PushedHelp},
    {ButtonType::CookingPriceBoard, PushedCookingPriceBoard},
    {ButtonType::SelectDog, PushedSelectDog},
};

}  // namespace

}  // namespace kobalune
