/*
 * Turns presses in the makeover and paint panels into calls on the furniture and paint
 * controllers. kHandlers pairs each button type with a function: plain commands go through
 * Forward, while those that need a button's id or a change of panel have handlers of their own.
 * The two modes hand over to each other by finishing one controller and then switching the bottom
 * panel. LeaveMakeover ends the placing mode altogether, for the finish button and for callers
 * elsewhere.
 */
#include "game/ui/makeover_buttons.h"

#include "game/furniture/field_makeover.h"
#include "game/furniture/furniture_controller.h"
#include "game/furniture/paint_controller.h"
#include "game/scene/button_object.h"
#include "game/ui/button_handlers.h"
#include "game/ui/staging.h"
#include "game/ui/ui.h"

// The buttons that start, run and end the placing and the painting modes.

namespace kobalune {
namespace {

// A panel can still be pressed while it slides away, when its controller has finished.
template <class Controller, void (Controller::*kAction)()>
bool Forward(Ref<ButtonObject> button) {
  // The button pops up before the controller is looked for, so it is released even when there is
  // nobody to take the command.
  button->Convex();
  if (Controller::instance) (*Controller::instance.*kAction)();
  return true;
}

bool PushedSetFurniture(Ref<ButtonObject> button) {
  button->Convex();
  // The cast gives null when the open field is of another kind, and the press then only releases
  // the button.
  if (const Ref<FieldMakeover> browser = UI::GetField().As<FieldMakeover>()) browser->Set();
  return true;
}

bool PushedRunMakeover(Ref<ButtonObject> button) {
  button->Convex();
  UI::CloseField(false);
  UI::ChgUIBottomMakeover(-1, -1);
  return true;
}

bool PushedMakeoverMove(Ref<ButtonObject> button) {
  button->Convex();
  // The id is cast straight to Dir, so the ids of the move buttons have to match that enum's
  // values.
  if (FurnitureController::instance) FurnitureController::instance->OnMove(static_cast<Dir>(button->id));
  return true;
}

bool PushedMakeoverFinished(Ref<ButtonObject> button) {
  button->Convex();
  LeaveMakeover();
  return true;
}

bool PushedRunPaint(Ref<ButtonObject> button) {
  // Furniture control ends before the paint panel replaces its buttons; PushedPaintFinished makes
  // the same step the other way round.
  Forward<FurnitureController, &FurnitureController::FinishControl>(button);
  UI::ChgUIBottomPaint();
  return true;
}

bool PushedPaintSelectPalette(Ref<ButtonObject> button) {
  // Unlike the other handlers here, this one leaves out Convex, so it does not itself release the
  // palette button.
  if (PaintController::instance) PaintController::instance->OnSelectPalette(button->id);
  return true;
}

bool PushedPaintSelectWagon(Ref<ButtonObject> button) {
  button->Convex();
  if (PaintController::instance) PaintController::instance->OnSelectWagon(button->id);
  return true;
}

bool PushedPaintFinished(Ref<ButtonObject> button) {
  Forward<PaintController, &PaintController::FinishControl>(button);
  UI::ChgUIBottomMakeover(-1, -1);
  return true;
}

// The method is a template argument of Forward, so each entry is an ordinary function pointer with
// no state. A new command without arguments needs just a line here.
const ButtonHandlers kHandlers = {
    {ButtonType::SetFurniture, PushedSetFurniture},
    {ButtonType::RunMakeover, PushedRunMakeover},
    {ButtonType::MakeoverSet, Forward<FurnitureController, &FurnitureController::OnSetting>},
    {ButtonType::MakeoverReset, Forward<FurnitureController, &FurnitureController::OnCancel>},
    {ButtonType::MakeoverRotate, Forward<FurnitureController, &FurnitureController::OnRotate>},
    {ButtonType::MakeoverPutBack, Forward<FurnitureController, &FurnitureController::OnPutBack>},
    {ButtonType::MoveMakeoverController, Forward<FurnitureController, &FurnitureController::SetControllerPos>},
    {ButtonType::MakeoverMove, PushedMakeoverMove},
    {ButtonType::MakeoverFinished, PushedMakeoverFinished},
    {ButtonType::RunPaint, PushedRunPaint},
    {ButtonType::PaintSet, Forward<PaintController, &PaintController::OnColorSet>},
    {ButtonType::PaintReset, Forward<PaintController, &PaintController::OnColorCancel>},
    {ButtonType::PaintSelectPalette, PushedPaintSelectPalette},
    {ButtonType::PaintSelectWagon, PushedPaintSelectWagon},
    {ButtonType::PaintFinished, PushedPaintFinished},
};

}  // namespace

void LeaveMakeover() {
  // Without a controller nothing below may run, or the panel and the field would change for a mode
  // that is not active.
  if (!FurnitureController::instance) return;
  FurnitureController::instance->FinishControl();
  UI::ChgUIBottomContents(BottomType::Controller);
  // The bottom root is fetched after the contents have changed, and the makeover field opens under
  // it.
  UI::OpenField(FieldType::Makeover, UI::GetUIBottomRoot());
  Staging::End(UI::instance->m);
}

}  // namespace kobalune
