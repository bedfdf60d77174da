/*
 * Passes button taps on to whichever field is open, seen either as a storage yard or as a browser.
 * The handlers look the field up anew on each tap and do nothing with it if it isn't of the
 * expected kind. The table at the end ties them to the button types.
 */
#include "game/furniture/field_browser.h"
#include "game/furniture/field_storage.h"
#include "game/scene/button_object.h"
#include "game/ui/button_handlers.h"
#include "game/ui/ui.h"

// The buttons of the storage yards and of their browsers.

namespace kobalune {
namespace {

Ref<FieldStorage> Yard() { return UI::GetField().As<FieldStorage>(); }
Ref<FieldBrowser> Browser() { return UI::GetField().As<FieldBrowser>(); }

bool PushedFurnitureArrow(Ref<ButtonObject> /*button*/) {
  // The open field is closed first, as the Makeover field takes its place, this time under the
  // bottom root.
  UI::CloseField(true);
  UI::OpenField(FieldType::Makeover, UI::GetUIBottomRoot());
  UI::ShowMainDog(true);
  return true;
}

bool PushedDeliveryBox(Ref<ButtonObject> button) {
  if (Yard()) Yard()->ShowDeliveryBox(button->id);
  return true;
}

void CancelDeliveryBox(Ref<ButtonObject> /*button*/, Ref<ButtonObject> replacement) {
  // When another button takes over, the detail is left for that one to deal with. It is hidden
  // only if nothing replaces this button.
  if (Yard() && !replacement) Yard()->HideDetail();
}

bool PushedCloseDelivery(Ref<ButtonObject> button) {
  button->Convex();
  if (Yard()) Yard()->CloseAcceptScreen();
  return true;
}

bool PushedAcceptDelivery(Ref<ButtonObject> button) {
  button->Convex();
  if (Yard()) Yard()->FinishedAcceptEffect();
  return true;
}

// Both tab types share this handler, and the button's id tells the browser which one was pushed.
bool PushedTab(Ref<ButtonObject> button) {
  if (Browser()) Browser()->PushedTab(button->id);
  return true;
}

bool PushedSales(Ref<ButtonObject> /*button*/) {
  if (Browser()) Browser()->OpenSales();
  return true;
}

// Withdraws the sales prompt whether or not another button takes over.
void CancelSales(Ref<ButtonObject> /*button*/, Ref<ButtonObject> /*replacement*/) {
  if (Browser()) Browser()->CancelPrompt();
}

const ButtonHandlers kHandlers = {
    {ButtonType::FurnitureArrow, PushedFurnitureArrow},
    {ButtonType::DeliveryBox, PushedDeliveryBox, CancelDeliveryBox},
    {ButtonType::CloseDelivery, PushedCloseDelivery},
    {ButtonType::AcceptDelivery, PushedAcceptDelivery},
    {ButtonType::TabFurniture, PushedTab},
    {ButtonType::TabClothes, PushedTab},
    {ButtonType::Sales, PushedSales, CancelSales},
};

}  // namespace
}  // namespace kobalune
