/*
 * Handles the dressing room's buttons through the table kHandlers. The handlers that act on the
 * room look it up anew at the tap, through Browser and Room, and skip the action when there is
 * none. Browser is null while another kind of field is open, and Room is null as well until the
 * browser has its `dressup`.
 */
#include "game/furniture/field_dressup.h"
#include "game/furniture/field_dressup_dog.h"
#include "game/scene/button_object.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"

// The buttons that lead into the dressing room, and those in it.

namespace kobalune {
namespace {

Ref<FieldDressup> Browser() { return UI::GetField().As<FieldDressup>(); }
Ref<FieldDressupDog> Room() { return Browser() ? Browser()->dressup : nullptr; }

bool PushedClothesArrow(Ref<ButtonObject> /*button*/) {
  UI::CloseField(true);
  UI::OpenField(FieldType::DressUp);
  UI::ShowMainDog(true);
  return true;
}

bool PushedClothesFix(Ref<ButtonObject> button) {
  button->Convex();
  return Browser() && Browser()->Fix();
}

// The method to call is a template argument, so one body serves both tabs and hangers; the
// button's id says which one was meant.
template <void (FieldDressupDog::*kShow)(int)>
bool ShowById(Ref<ButtonObject> button) {
  if (Room()) (*Room().*kShow)(button->id);
  return true;
}

// If another button takes over, the set stays as it is; only a cancel without a successor hides
// it.
void CancelClothesSet(Ref<ButtonObject> /*button*/, Ref<ButtonObject> replacement) {
  if (Room() && !replacement) Room()->HideClothesSet();
}

template <void (FieldDressupDog::*kOffer)()>
bool Offer(Ref<ButtonObject> button) {
  button->Convex();
  if (Room()) (*Room().*kOffer)();
  return true;
}

bool PushedClothesSetOK(Ref<ButtonObject> button) {
  button->Convex();
  return Room() && Room()->FixClothesSet();
}

const ButtonHandlers kHandlers = {
    {ButtonType::ClothesArrow, PushedClothesArrow},
    {ButtonType::ClothesFix, PushedClothesFix},
    {ButtonType::TabArea, ShowById<&FieldDressupDog::ChangeArea>},
    {ButtonType::ClothesHanger, ShowById<&FieldDressupDog::ShowClothesSet>, CancelClothesSet},
    {ButtonType::ClothesSetStock, Offer<&FieldDressupDog::PushedSave>},
    {ButtonType::ClothesSetDressup, Offer<&FieldDressupDog::PushedDressup>},
    {ButtonType::ClothesSetOK, PushedClothesSetOK},
};

}  // namespace
}  // namespace kobalune
